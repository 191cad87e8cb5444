/*
 * Builds a bar of buttons in two columns, with marks on the rewards and mail buttons while
 * something there is claimable. A table ties each button's name to the function that opens its
 * window, and a click finds its row by the button's ID. The constructor must add the buttons from
 * top to bottom, because each place is worked out from buttons already there. After that, a static
 * event makes the bar check whether its marks are still due.
 */
#include "game/UI/LeftButtonsUI.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/MailManager.h"
#include "game/Strings/Strings.h"
#include "game/Windows/CheckInWindow.h"
#include "game/Windows/DailyRewardsWindow.h"
#include "game/Windows/LotteryWindow.h"
#include "game/Windows/MailWindow.h"
#include "game/Windows/NewsWindow.h"
#include "game/Windows/StaminaShopWindow.h"
#include "game/Windows/WindowManager.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double ROW_GAP = 5;

using TableRow = BarButton<LeftButtonsUI::Opens>;

// The order of the rows does not set the places on the bar; the constructor gives those by name.
constexpr LeftButtonsUI::Buttons GAME_TABLE{{
    TableRow{LeftButtonsUI::REWARDS_BTN, "RewardsBtn", Strings::REWARDS_BTN_TEXT, &OpenWindow<DailyRewardsWindow>},
    TableRow{LeftButtonsUI::CHECK_IN_BTN, "CheckInBtn", Strings::CHECK_IN_BTN_TEXT, &OpenWindow<CheckInWindow>},
    TableRow{LeftButtonsUI::STA_SHOP__BTN, "StaminaShopBtn", Strings::STA_SHOP_BTN_TEXT,
             &OpenWindow<StaminaShopWindow>},
    TableRow{LeftButtonsUI::LOTTERY_BTN, "LotteryBtn", Strings::LOTTERY_BTN_TEXT, &OpenWindow<LotteryWindow>},
    TableRow{LeftButtonsUI::NEWS_BTN, "NewsBtn", Strings::NEWS_BTN_TEXT, &OpenWindow<NewsWindow>},
    TableRow{LeftButtonsUI::MAIL_BTN, "MailBtn", Strings::MAIL_BTN_TEXT, &OpenWindow<MailWindow>},
}};

// A copy of the constant table that can be changed through Table(). RowOf searches it anew at each
// call, so a click uses the row as it is then.
struct RunTable : Object
{
    LeftButtonsUI::Buttons buttons = GAME_TABLE;
};

// Throws for a name without a row, so each button the constructor adds needs one in the table.
const TableRow& RowOf(std::string_view name)
{
    const auto& table = LeftButtonsUI::Table();
    const auto row = std::find_if(table.begin(), table.end(), [&](const TableRow& each) { return each.name == name; });
    if (row == table.end())
        throw Error("The left bar has no button " + std::string(name) + ".");
    return *row;
}

} // namespace

LeftButtonsUI::Buttons& LeftButtonsUI::Table()
{
    return PerRun<RunTable>().buttons;
}

LeftButtonsUI::LeftButtonsUI()
{
    const Listener onClick{this, &LeftButtonsUI::Button_Clicked};
    // Measured from the label of the button above, which must already be on the bar: a label
    // ending at 80 puts the next button at 85.
    const auto below = [this](std::string_view above) { return LabelBottom(above) + ROW_GAP; };

    const Clip& rewards = AddButton(RowOf(REWARDS_BTN), {0, 0}, onClick);
    // Decided only here: a reward that becomes claimable later gets no mark on this bar.
    if (DailyRewardsManager::Instance().RewardIsClaimable())
        _rewardsMark = MarkOn(rewards);
    AddButton(RowOf(CHECK_IN_BTN), {0, below(REWARDS_BTN)}, onClick);
    AddButton(RowOf(STA_SHOP__BTN), {0, below(CHECK_IN_BTN)}, onClick);
    AddButton(RowOf(LOTTERY_BTN), {0, below(STA_SHOP__BTN)}, onClick);

    // The second column stands half a button away from the first.
    AddButton(
        RowOf(NEWS_BTN),
        [&](const Clip& news) {
            // The place depends on the button's own width, hence the function: with rewards 60
            // wide at 0 and news 50 wide, news lies at 85.
            return Point{rewards.X() + rewards.Width() + news.Width() / 2, 0};
        },
        onClick);
    const Clip& checkIn = Button(CHECK_IN_BTN);
    const Clip& mailButton = AddButton(
        RowOf(MAIL_BTN),
        [&](const Clip& mail) {
            // The column is taken from the check-in button, but the height from the news button
            // above.
            return Point{checkIn.X() + checkIn.Width() + mail.Width() / 2, below(NEWS_BTN)};
        },
        onClick);
    if (MailManager::Instance().IsMailClaimable())
        _mailMark = MarkOn(mailButton);

    EventManager::addStaticListener(REMOVE_EXCLAMATION, {this, &LeftButtonsUI::RemoveExclamation});
}

Ref<Clip> LeftButtonsUI::MarkOn(const Clip& button)
{
    Ref<Clip> mark = AddMark(1);
    // The mark is centred on the button's right edge and shares its bottom edge: on a button 60
    // wide at 0, a mark 20 wide spans 50 to 70.
    mark->SetPosition(button.X() + button.Width() - mark->Width() / 2, button.Y() + button.Height() - mark->Height());
    return mark;
}

void LeftButtonsUI::RemoveAll()
{
    EventManager::removeStaticListener(REMOVE_EXCLAMATION, {this, &LeftButtonsUI::RemoveExclamation});
    RemoveChildren();
}

std::optional<Rect> LeftButtonsUI::GetButtonRect(const DisplayObject& space, std::string_view name) const
{
    // The two buttons of the second column give no rectangle, even though they are on the bar.
    if (name == NEWS_BTN || name == MAIL_BTN)
        return std::nullopt;
    return RectOf(space, name);
}

void LeftButtonsUI::RemoveExclamation()
{
    // The event does not say which mark is meant, so each one asks its own manager, and one that
    // is still claimable stays. Emptying the member keeps a later event from removing the mark
    // twice.
    if (_rewardsMark && !DailyRewardsManager::Instance().RewardIsClaimable())
        std::exchange(_rewardsMark, nullptr)->RemoveFromParent();
    if (_mailMark && !MailManager::Instance().IsMailClaimable())
        std::exchange(_mailMark, nullptr)->RemoveFromParent();
}

void LeftButtonsUI::Button_Clicked(Event& event)
{
    // The button's ID has to equal the name in its row, or RowOf throws.
    const TableRow& row = RowOf(event.CurrentTarget<SpriteAsButton>().ID());
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    row.opens();
}

} // namespace BosswickCom
