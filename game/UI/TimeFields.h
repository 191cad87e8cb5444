#pragma once

#include "engine/Managers/TimerManager/TimeObject.h"
#include "game/Namespace.h"
#include "platform/Clips/Clip.h"

/// The fields of a countdown of days, hours, minutes and seconds: `daysTf`, `hoursTf`, `minutesTf` and `secondsTf`
/// with their labels `dayTextTf`, `hourTextTf`, `minTextTf` and `secTextTf`, as in `CooldownTimeHolder`.
namespace BosswickCom::TimeFields {

/// The labels, each in its key's format: "DaysText", "HoursText", "MinutesText", "SecondsText".
void Label(Clip& holder);

/// The numbers in the format of "TimeFormatText" at size 30: seconds with two digits, the others as they are. A part
/// below 0, as of a time already past, shows 0.
void Show(Clip& holder, const TimeObject& time);

} // namespace BosswickCom::TimeFields
