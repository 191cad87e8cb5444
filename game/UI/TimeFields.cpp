/*
 * Fills the text fields of a countdown clip. Label writes the unit names and Show the numbers;
 * neither depends on the other having run, and no state is kept between calls, so the caller
 * repeats Show for each new time.
 */
#include "game/UI/TimeFields.h"

#include "engine/Helpers/FilterHelper.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

#include <algorithm>

namespace BosswickCom::TimeFields {
namespace {

constexpr double NUMBER_SIZE = 30;

void Write(Clip& holder, std::string_view name, const std::string& text)
{
    TextField& field = holder.Field(name);
    field.SetFormat(Text(Strings::TIME_FORMAT).Sized(NUMBER_SIZE).Format());
    field.SetText(text);
    field.SetEmbedsFonts(false);
    FilterHelper::dropShadowFilter(field);
}

} // namespace

void Label(Clip& holder)
{
    SetLabel(holder.Field("dayTextTf"), Text(Strings::DAYS_TEXT));
    SetLabel(holder.Field("hourTextTf"), Text(Strings::HOURS_TEXT));
    SetLabel(holder.Field("minTextTf"), Text(Strings::MINUTES_TEXT));
    SetLabel(holder.Field("secTextTf"), Text(Strings::SECONDS_TEXT));
}

void Show(Clip& holder, const TimeObject& time)
{
    // Each part is clamped by itself: -1 hours with 30 minutes shows 0 and 30.
    const auto part = [](int value) { return std::max(value, 0); };
    const int seconds = part(time.Seconds);
    Write(holder, "daysTf", std::to_string(part(time.Days)));
    Write(holder, "hoursTf", std::to_string(part(time.Hours)));
    Write(holder, "minutesTf", std::to_string(part(time.Minutes)));
    // The clamped value decides the padding, so -3 becomes 0 and shows "00", 7 shows "07" and 42
    // stays "42".
    Write(holder, "secondsTf", (seconds < 10 ? "0" : "") + std::to_string(seconds));
}

} // namespace BosswickCom::TimeFields
