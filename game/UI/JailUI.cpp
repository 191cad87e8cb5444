/*
 * Counts down from the jail record's server time to its leave time and tells the owner when the
 * term is over. The constructor fills the fields, connects the listeners and starts the count;
 * each change then rewrites the fields. RemoveAll ends the count without calling the owner.
 */
#include "game/UI/JailUI.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/UI/TimeFields.h"

namespace BosswickCom {
namespace {

constexpr std::string_view NUMBER_GLOW = "00FF00";

// Throws when the account has no jail record or the record has no leave time, so the panel is to
// be built only for a player with a running term.
const Jailobject& Jail()
{
    const std::optional<Jailobject>& jail = AccountManager::Instance().Account()->Jail();
    if (!jail || !jail->LeaveTime())
        throw Error("The jail countdown needs a jail record with a leave time.");
    return *jail;
}

} // namespace

JailUI::JailUI(Callback<> termOver) : _holder(AddChild(Clip::Create("CooldownTimeHolder"))), _cb(std::move(termOver))
{
    const Jailobject& jail = Jail();
    // The span comes from the record alone: server time 10:00 and leave time 12:30 give 2 hours
    // and 30 minutes, whatever the local clock says.
    _countdown = New<CountDownDateTimer>(jail.ServerTime(), *jail.LeaveTime());
    TimeFields::Label(*_holder);
    for (const std::string_view number : {"daysTf", "hoursTf", "minutesTf", "secondsTf"})
        FilterHelper::glowFilter(_holder->Field(number), NUMBER_GLOW);
    // Shown once by hand, so the fields are right before the first change arrives.
    TimeFields::Show(*_holder, _countdown->Time());
    AddCaption();

    _countdown->AddListener(Events::CHANGE, {this, &JailUI::CountDownTimer_Changed});
    _countdown->AddListener(Events::COMPLETE, {this, &JailUI::CountDownTimer_Complete});
    _countdown->Start();
}

void JailUI::RemoveAll()
{
    // Emptying the member first makes a second call skip this part.
    if (const Ref<CountDownDateTimer> countdown = std::exchange(_countdown, nullptr)) {
        countdown->RemoveListener(Events::CHANGE, {this, &JailUI::CountDownTimer_Changed});
        countdown->RemoveListener(Events::COMPLETE, {this, &JailUI::CountDownTimer_Complete});
        countdown->Stop();
    }
    RemoveChildren();
}

/// Centred under the time holder.
void JailUI::AddCaption()
{
    const TextAsset caption = Text(Strings::TIME_LEFT_IN_JAIL_TEXT);
    const Ref<TextField> field = TextFieldHelper::CreateTextBox(caption.Text(), caption.Format());
    field->SetTakesPointer(false);
    FilterHelper::dropShadowFilter(*field);
    CenterX(*field, _holder->X(), _holder->Width());
    field->SetY(_holder->Y() + _holder->Height());
    AddChild(*field);
}

void JailUI::CountDownTimer_Changed()
{
    TimeFields::Show(*_holder, _countdown->Time());
}

void JailUI::CountDownTimer_Complete()
{
    _cb();
}

} // namespace BosswickCom
