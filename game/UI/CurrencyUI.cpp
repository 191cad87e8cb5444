/*
 * Shows three amounts in holders placed by thirds of the screen width and counts each one towards
 * its new value when the statistics change. The constructor writes the amounts directly, without a
 * count. Later changes arrive as a static event and go through Count, which moves a member by
 * tween and writes it, rounded, into the field.
 */
#include "game/UI/CurrencyUI.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Maths/Constants.h"
#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "platform/Data/Numbers.h"
#include "platform/Tweens/Tween.h"

namespace BosswickCom {
namespace {

constexpr double COUNT_SECONDS = 1.5;

const BosswickCurrency& Currency()
{
    return AccountManager::Instance().Account()->Stats().Currency();
}

} // namespace

CurrencyUI::CurrencyUI()
{
    const BosswickCurrency& currency = Currency();
    const double third = Constants::ScreenDimensions.X / 3;
    _goldfish = AddHolder("AmountHolderGoldFish", NumberToText(currency.GoldFish()));
    // On a screen 900 wide, goldfish ends at 300, cash is centred on 450 and purrweed starts at
    // 600.
    _goldfish->SetX(third - _goldfish->Width());
    _cash = AddHolder("AmountHolderCash", NumberToText(currency.Cash()));
    _cash->SetX(Constants::ScreenDimensions.X / 2 - _cash->Width() / 2);
    _purrweed = AddHolder("AmountHolderPurrweed", NumberToText(currency.Purrweed()));
    _purrweed->SetX(third + third);
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, {this, &CurrencyUI::Stats_Changed});
}

void CurrencyUI::RemoveAll()
{
    EventManager::removeStaticListener(AccountManager::STATS_CHANGED, {this, &CurrencyUI::Stats_Changed});
    // The counts run on this object, not on the fields, so one call ends all three.
    Tween::KillAllOf(*this);
    RemoveChildren();
}

Ref<Clip> CurrencyUI::AddHolder(std::string_view className, const std::string& amount)
{
    Ref<Clip> holder = AddChild(Clip::Create(className));
    TextField& field = holder->Field("tf");
    field.SetFormat(Text(Strings::CURRENCY_FORMAT).Format());
    field.SetText(amount);
    FilterHelper::dropShadowFilter(*holder);
    return holder;
}

void CurrencyUI::Stats_Changed()
{
    const BosswickCurrency& currency = Currency();
    Count(&CurrencyUI::oldGoldfish, _goldfish->Field("tf"), currency.GoldFish());
    Count(&CurrencyUI::oldCash, _cash->Field("tf"), currency.Cash());
    Count(&CurrencyUI::oldPurrweed, _purrweed->Field("tf"), currency.Purrweed());
}

void CurrencyUI::Count(double CurrencyUI::*shown, TextField& field, double amount)
{
    // From what the field shows, which may be halfway through an earlier count.
    this->*shown = TextToNumber(field.Text());
    Tween::Of(*this, COUNT_SECONDS)
        .To(Property(shown), amount)
        .OnUpdate({this, [this, shown, field = Ref<TextField>(&field)] {
                       // A value of 102.5 on the way shows as 103. The next count parses this text
                       // back, so it must stay in a form that TextToNumber reads.
                       field->SetText(NumberToText(RoundHalfUp(this->*shown)));
                   }});
}

} // namespace BosswickCom
