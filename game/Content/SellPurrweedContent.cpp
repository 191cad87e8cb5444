/*
 * Draws the buyers' map and takes a sale from the click on a pin to the server's reply. A click
 * opens the quantity window, whose answer first faces the draw against the buyer's risk and only
 * then becomes a request. The pins are tied to the buyers by the digits in their names. Hovering
 * is handled by two listeners that take turns on each pin. A level-up tears the map down and
 * builds it again.
 */
#include "game/Content/SellPurrweedContent.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/NumberHelper.h"
#include "engine/Helpers/StringHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Maths/Constants.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/CopRiskWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/ResultsWindow.h"
#include "game/Windows/WindowManager.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr std::string_view PIN_CLASS = "MapPinBtn";
constexpr double MAP_TOP = 10;
constexpr double PERCENT = 100;

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

// Keeps only the digits of the pin's name, so a pin named "pin12" belongs to buyer 12.
std::string BuyerIdOf(const DisplayObject& pin)
{
    return StringHelper::RemoveNonNumericChars(pin.Name());
}

/// Whether the draw meets the cops of the buyer's risk, and if so which: the last in the list who carry it, or none
/// when no cop does, which is still a hit.
bool IsCaught(const SellPurrweedItem& buyer, Ref<Cop>& cop)
{
    const RiskObject& risk = buyer.Risk();
    // A risk of 0 never catches, as it returns before the draw. With a risk of 25, a draw of 25 is
    // a hit and 26 is not.
    if (!(risk.Percent() > 0) || NumberHelper::randRangeInteger(1, PERCENT) > risk.Percent())
        return false;
    cop = FindLast(CopsManager::Instance().Cops(), [&](const Cop& each) { return each.Risk_ID() == risk.ID(); });
    return true;
}

void CloseLoading(const Weak<LoadingWindow>& loading)
{
    if (loading)
        WindowManager::Instance().RemoveWindow(*loading);
}

} // namespace

SellPurrweedContent::SellPurrweedContent()
{
    SetupWorld();
    // The listener is static and not tied to the map, so RemoveAll has to take off this same pair
    // when the panel goes.
    EventManager::addStaticListener(RESET_WORLD, {this, &SellPurrweedContent::ResetWorld});
}

void SellPurrweedContent::RemoveAll()
{
    EventManager::removeStaticListener(RESET_WORLD, {this, &SellPurrweedContent::ResetWorld});
    RemoveWorld();
    RemoveTooltip();
    RemoveChildren();
}

Ref<SellPurrweedItem> SellPurrweedContent::BuyerOf(const DisplayObject& pin)
{
    Catalogue<SellPurrweedItem>& buyers = SellPurrweedManager::Instance().SellPurrweedItems();
    // Buyers of equal id keep their order in a stable sort, so repeated lookups settle on the same
    // one.
    std::stable_sort(buyers.begin(), buyers.end(), [](const auto& a, const auto& b) { return a->ID() > b->ID(); });
    const std::string id = BuyerIdOf(pin);
    return FindLast(buyers, [&](const SellPurrweedItem& buyer) { return std::to_string(buyer.ID()) == id; });
}

void SellPurrweedContent::SetupWorld()
{
    _map = AddChild(Clip::Create("WorldMap"));
    CenterX(*_map, 0, Constants::ScreenDimensions.X);
    _map->SetY(MAP_TOP);
    const std::uint32_t level = Account().Stats().Level();
    // The count is read once and the index runs down, so the locks that are added on top during
    // the loop are not visited as pins.
    for (std::size_t index = _map->ChildCount(); index-- > 0;) {
        DisplayObject& pin = _map->ChildAt(index);
        if (pin.ClassName() != PIN_CLASS)
            continue;
        const Ref<SellPurrweedItem> buyer = BuyerOf(pin);
        // A pin without a buyer gets no click, no lock and no tooltip.
        if (!buyer)
            continue;
        // A buyer unlocked at level 5 is open to a player of level 5 and locked at level 4.
        if (level >= buyer->LvlUnlocked()) {
            pin.OnClick({this, &SellPurrweedContent::MapPin_Clicked});
            pin.SetHandCursor(true);
        } else {
            const Ref<Clip> lock = _map->AddChild(Clip::Create("Lock"));
            const Rect place = pin.Bounds();
            lock->SetPosition(place.x, place.y);
            lock->SetSize(place.width, place.height);
            // The lock lies over the pin. If it took the pointer, the pin would not be hovered and
            // a locked buyer would show no tooltip.
            lock->IgnorePointer();
            FilterHelper::dropShadowFilter(*lock);
        }
        EventManager::addEventListener(pin, Events::POINTER_OVER, {this, &SellPurrweedContent::MapBtn_OverHandler});
    }
}

void SellPurrweedContent::RemoveWorld()
{
    if (!_map)
        return;
    // Runs from the last child down, since each removal would shift the children that come after
    // it.
    for (std::size_t index = _map->ChildCount(); index-- > 0;) {
        DisplayObject& child = _map->ChildAt(index);
        child.RemoveListener(Events::CLICK, {this, &SellPurrweedContent::MapPin_Clicked});
        // Drops whichever of the two hover listeners the pin carries at this moment.
        EventManager::removeAllListeners(&child);
        _map->RemoveChild(child);
    }
    RemoveChild(*_map);
    _map = nullptr;
}

/// A level-up: buyers of the new level lose their locks.
void SellPurrweedContent::ResetWorld(Event&)
{
    // The listeners that would take the tooltip down go with the old pins, so it is removed here
    // first.
    RemoveTooltip();
    RemoveWorld();
    SetupWorld();
}

void SellPurrweedContent::MapBtn_OverHandler(Event& event)
{
    DisplayObject& pin = event.CurrentTarget<DisplayObject>();
    if (const Ref<SellPurrweedItem> buyer = BuyerOf(pin)) {
        RemoveTooltip();
        _tooltip = AddChild(New<SellPurrweedPopUpWindow>(*buyer));
        // A pin at x 300, y 200 and 20 wide, with a tooltip 200 wide and 80 high, puts the tooltip
        // at x 300 + 40 - 100 - 15 = 225 and y 200 - 80 + 10 = 130.
        _tooltip->SetPosition(pin.X() + 2 * pin.Width() - _tooltip->Width() / 2 - 15,
                              pin.Y() - _tooltip->Height() + 10);
    }
    // Each hover handler takes itself off and puts the other on, so the tooltip is not built again
    // while the pointer stays on the pin. The swap also happens when no buyer was found.
    EventManager::removeEventListener(pin, Events::POINTER_OVER, {this, &SellPurrweedContent::MapBtn_OverHandler});
    EventManager::addEventListener(pin, Events::POINTER_OUT, {this, &SellPurrweedContent::MapBtn_OutHandler});
}

void SellPurrweedContent::MapBtn_OutHandler(Event& event)
{
    DisplayObject& pin = event.CurrentTarget<DisplayObject>();
    RemoveTooltip();
    EventManager::removeEventListener(pin, Events::POINTER_OUT, {this, &SellPurrweedContent::MapBtn_OutHandler});
    EventManager::addEventListener(pin, Events::POINTER_OVER, {this, &SellPurrweedContent::MapBtn_OverHandler});
}

void SellPurrweedContent::RemoveTooltip()
{
    if (!_tooltip)
        return;
    // The tooltip may already have left the panel; its own Remove below runs either way.
    if (_tooltip->Parent() == this)
        RemoveChild(*_tooltip);
    _tooltip->Remove();
    _tooltip = nullptr;
}

void SellPurrweedContent::MapPin_Clicked(Event& event)
{
    const std::string buyerId = BuyerIdOf(event.CurrentTarget<DisplayObject>());
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const std::uint32_t purrweed = Account().Stats().Currency().Purrweed();
    if (purrweed == 0) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NO_PURRWEED_TEXT)));
        return;
    }
    // The payload goes through the quantity window and comes back to Quantity_Complete, which
    // reads the buyer's id from it and the quantity, then sends it on as the body of the sale.
    const Payload payload{{"id", Account().ID()}, {"sellPurrweedId", buyerId}, {"token", Account().Token()}};
    WindowManager::Instance().CreateWindow(
        *New<QuantityWindow>(payload, purrweed, PayloadCallback(this, &SellPurrweedContent::Quantity_Complete)));
}

void SellPurrweedContent::Quantity_Complete(const Payload& payload)
{
    const std::string buyerId = payload["sellPurrweedId"].ToText();
    const Ref<SellPurrweedItem> buyer =
        FindLast(SellPurrweedManager::Instance().SellPurrweedItems(),
                 [&](const SellPurrweedItem& each) { return std::to_string(each.ID()) == buyerId; });
    Ref<Cop> cop;
    // The buyer is tested first, so an id that matches none skips the draw and the sale is sent.
    if (buyer && IsCaught(*buyer, cop)) {
        if (cop)
            WindowManager::Instance().CreateWindow(*New<CopRiskWindow>(cop, payload["quantity"].ToUnsigned()));
        // A catch ends the sale here, whether or not there was a cop to show.
        return;
    }
    SellPurrweed(payload);
}

/// The reply is bound to no panel: a sale that comes back after the map has gone still counts.
void SellPurrweedContent::SellPurrweed(const Payload& payload)
{
    const Weak<LoadingWindow> loading = LoadingWindow::Open();
    // Held weakly, because the panel may be gone when the reply arrives; the reply then still
    // counts but opens no window.
    const Weak<SellPurrweedContent> panel = this;
    const auto sold = [loading, panel](const Value& reply) {
        // Every block is read before any is applied, so that an unreadable sale ends as a failure having changed
        // nothing. The results window applies the statistics, when there are any, once it has counted up to them.
        const Row sale = Reply::FirstRow(reply, "PurrweedData");
        const double exp = sale.Real("expGain");
        // The amount sold is turned into a loss: 30 sold reaches the results window as -30, beside
        // the gains in experience and cash.
        const double purrweed = -sale.Real("purrweedSold");
        const double cash = sale.Real("cashGain");
        ReplyChanges changes(reply);
        changes.Rewards();
        const Value stats = Reply::Holds(reply, "AccountStats") ? reply["AccountStats"] : Value();
        // ReadStats hands back a change to be run later. Without statistics an empty change takes
        // its place, so the call below needs no test.
        const Change changeStats = stats.IsNone() ? Change([] {}) : AccountManager::Instance().ReadStats(stats);
        // Comes after the statistics have been read, since applying the rewards earlier would
        // leave them changed if that reading failed.
        changes.Apply();
        CloseLoading(loading);
        if (panel)
            WindowManager::Instance().CreateWindow(*New<ResultsWindow>(stats, exp, purrweed, cash));
        else
            changeStats();
    };
    const auto failed = [loading](const std::string& error) {
        CloseLoading(loading);
        ReportError("", error);
    };
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::SELL_PURRWEED, payload, JsonCallback::Unowned(sold),
                                               FailureCallback::Unowned(failed));
}

} // namespace BosswickCom
