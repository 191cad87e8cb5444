#include "game/Windows/CheckInWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr std::uint32_t CALENDAR_ROWS = 5;
constexpr std::uint32_t WEEK = 7;
constexpr std::uint32_t REWARDS_SHOWN = 4;
constexpr std::uint32_t REWARDS_SPACING = 8;
constexpr double BOX_SIZE = 75;
constexpr double BUTTON_HEIGHT = 50;
constexpr double GAP = 4;
/// A label's box is 10 wider than its text: so fitted, it stays inside the cell, whose width the row spaces by.
constexpr double LABEL_PADDING = 10;
/// The goldfish in a reward's box, small enough to leave the box's foot to the amount.
constexpr double ICON_SIZE = 46;
constexpr std::string_view MARK = "CheckInMark";

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

CheckInManager& CheckIns()
{
    return CheckInManager::Instance();
}

/// A mark over the whole of the part, which lets the pointer through.
void LayMark(Sprite& parent, const Rect& over)
{
    const Ref<Clip> mark = parent.AddChild(Clip::Create(MARK));
    mark->SetName(std::string(MARK));
    mark->SetPosition(over.x, over.y);
    mark->SetSize(over.width, over.height);
    mark->IgnorePointer();
}

/// A marked day shows the mark in place of its number.
void MarkDay(Sprite& cell)
{
    if (cell.FindChild(MARK))
        return;
    cell.Field("dayTf").SetText("");
    LayMark(cell, {0, 0, cell.Width(), cell.Height()});
}

/// A `ButtonTextfield` stretched to that size, whose label keeps its own proportions and stays in the middle.
Ref<Clip> ClaimButton(double width, double height)
{
    Ref<Clip> button = CardParts::TextButton(Text(Strings::CLAIM_TEXT), width, height);
    const double scaleX = button->ScaleX();
    const double scaleY = button->ScaleY();
    TextField& label = button->Field("tf");
    label.SetScaleX(1 / scaleX);
    label.SetScaleY(1 / scaleY);
    // In the button's own units, which the stretch scales.
    label.SetWidth((width - 2 * GAP) / scaleX);
    label.SetPosition((width / scaleX - label.Width()) / 2, (height / scaleY - label.Height()) / 2);
    FitInBox(label);
    return button;
}

bool IsClaimable(const CheckInReward& reward)
{
    return !reward.IsClaimed() && CheckIns().GetCheckIns().size() >= reward.Days();
}

} // namespace

CheckInWindow::CheckInWindow() : _panel(AddPanel("CheckInScreen"))
{
    SetTitle(*_panel, Text(Strings::CHECK_IN_TEXT));
    Sprite& checkIn = _panel->Child("checkInBtn");
    SetLabel(checkIn.Field("tf"), Text(Strings::CHECK_IN_BUTTON_TEXT));
    _panel->AddChild(New<SpriteAsButton>(checkIn, Listener{this, &CheckInWindow::CheckIn_Clicked}));
    SetupGallery();
    SetupRewards();
    WireClose(_panel->Child("closeBtn"));
}

void CheckInWindow::Remove()
{
    _calendar->RemoveAll();
    _rewards->RemoveAll();
    Window::Remove();
}

void CheckInWindow::SetupGallery()
{
    _calendar = New<ObjectGallery>(CALENDAR_ROWS, WEEK, 0, 0);
    for (std::uint32_t day = 1; day <= ServerTimeManager::Instance().DaysInMonth(); ++day)
        _calendar->AddItem(std::to_string(day), *DayCell(day));
    _calendar->CreateGallery();
    _panel->AddChild(*_calendar);
    // Where a whole page of cells would be centred, so that a short month starts in the same place.
    const Rect area = _panel->Child("checkinDateHolder").Bounds();
    const Rect cell = Clip::Create("DateHolder")->Bounds();
    _calendar->SetPosition(area.x + (area.width - WEEK * cell.width) / 2,
                           area.y + (area.height - CALENDAR_ROWS * cell.height) / 2);
}

Ref<Sprite> CheckInWindow::DayCell(std::uint32_t day)
{
    const Ref<Clip> cell = Clip::Create("DateHolder");
    SetLabel(cell->Field("dayTf"), Text(Strings::DATE_FORMAT));
    cell->Field("dayTf").SetText(std::to_string(day));
    if (CheckIns().CheckDayCheckedIn(day))
        MarkDay(*cell);
    return cell;
}

void CheckInWindow::SetupRewards()
{
    _rewards = New<ObjectGallery>(1, REWARDS_SHOWN, REWARDS_SPACING, 0);
    const Catalogue<CheckInReward> rewards = CardParts::ByNumericId(CheckIns().CheckInRewards());
    for (std::size_t place = 0; place < std::min<std::size_t>(rewards.size(), REWARDS_SHOWN); ++place)
        _rewards->AddItem(rewards[place]->ID(), *RewardCell(*rewards[place]));
    _rewards->CreateGallery();
    _panel->AddChild(*_rewards);
    // Centred as if every cell had its button, so that the row stays where it was when a claim takes one away.
    const Rect area = _panel->Child("checkInRewardsHolder").Bounds();
    const double tallest = CardParts::Label(Text(Strings::DAYS_TEXT))->Height() + 2 * GAP + BOX_SIZE + BUTTON_HEIGHT;
    CenterX(*_rewards, area.x, area.width);
    _rewards->SetY(area.y + (area.height - tallest) / 2);
}

Ref<Sprite> CheckInWindow::RewardCell(const CheckInReward& reward)
{
    Ref<Sprite> cell = New<Sprite>();
    const TextAsset daysText = Text(Strings::DAYS_TEXT);
    const Ref<TextField> days =
        cell->AddChild(CardParts::Label(NumberToText(reward.Days()) + " " + daysText.Text(), daysText.Format()));
    CardParts::FitCentred(*days, BOX_SIZE - LABEL_PADDING);
    const double boxTop = CardParts::PlaceCentred(*days, BOX_SIZE, 0) + GAP;

    const Ref<Clip> box = cell->AddChild(Clip::Create("ItemBackground"));
    box->SetPosition(0, boxTop);
    if (reward.IsClaimed()) {
        LayMark(*cell, box->Bounds());
        return cell;
    }

    const Ref<TextField> amount =
        CardParts::Label(NumberToText(reward.GoldFishAmt()), Text(Strings::REWARDS_AMOUNT_FORMAT).Format());
    CardParts::FitCentred(*amount, BOX_SIZE - LABEL_PADDING);
    const Ref<Clip> fish = cell->AddChild(Clip::Create("GoldFish"));
    fish->SetSize(ICON_SIZE, ICON_SIZE);
    fish->IgnorePointer();
    CenterIn(*fish, {0, boxTop, BOX_SIZE, BOX_SIZE - amount->Height() / 2});
    cell->AddChild(amount);
    amount->SetY(boxTop + BOX_SIZE - amount->Height());
    CenterX(*amount, 0, BOX_SIZE);

    if (IsClaimable(reward)) {
        const Ref<Clip> claim = ClaimButton(BOX_SIZE, BUTTON_HEIGHT);
        cell->AddChild(claim);
        claim->SetPosition(0, boxTop + BOX_SIZE + GAP);
        LightClaim(*claim);
        CardParts::Wire(*cell, *claim, {this, &CheckInWindow::ClaimRewards_Clicked}, reward.ID());
    }
    return cell;
}

void CheckInWindow::ResetRewardsGallery()
{
    _rewards->RemoveAll();
    _panel->RemoveChild(*_rewards);
    SetupRewards();
}

void CheckInWindow::CheckIn_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    if (CheckIns().HasCheckedInToday()) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::ALREADY_CHECKED_IN_TEXT)));
        return;
    }
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::CHECK_IN,
                                               {{"id", Account().ID()}, {"token", Account().Token()}},
                                               CheckIn_Complete(), &CheckInWindow::CheckIn_Failed);
}

JsonCallback CheckInWindow::CheckIn_Complete()
{
    return JsonCallback::Unowned([window = Weak<CheckInWindow>(this)](const Value& reply) {
        // A check-in's reply always lists the month's check-ins, today's among them: a reply without them has not
        // checked in, and must not empty the list. The error goes to the failure step, through the request layer.
        ReplyChanges(reply)
            .Block("CheckIns", CheckIns(), &CheckInManager::ReadCheckIns, ReplyChanges::IfMissing::Refuse)
            .Apply();
        if (window)
            window->ShowCheckIns();
    });
}

void CheckInWindow::CheckIn_Failed(const std::string& error)
{
    ReportError("CheckInWindow.CheckIn_Failed: ", error);
}

void CheckInWindow::ShowCheckIns()
{
    // By the server's list rather than the day of this run, which stands still past midnight.
    for (const Ref<CheckIn>& checkIn : CheckIns().GetCheckIns())
        if (const Ref<GalleryItem> cell = _calendar->GetGalleryItem(std::to_string(checkIn->CheckInDay())))
            MarkDay(Cast<Sprite>(cell->DisObject()));

    const std::size_t count = CheckIns().GetCheckIns().size();
    for (const Ref<CheckInReward>& reward : CardParts::ByNumericId(CheckIns().CheckInRewards()))
        if (reward->Days() <= count)
            return ResetRewardsGallery();
}

void CheckInWindow::ClaimRewards_Clicked(Event& event)
{
    const Ref<CheckInReward> reward = FindById(CheckIns().CheckInRewards(), event.CurrentTarget<SpriteAsButton>().ID());
    if (!reward)
        return;
    AudioManager::Instance().playSoundFX(AudioConstants::COLLECT_FX);
    const Record payload{{"id", Account().ID()}, {"rewardId", reward->ID()}, {"token", Account().Token()}};
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::CHECK_IN_CLAIM_REWARDS, payload, RewardsClaim_Complete(),
                                               RewardsClaim_Failed());
}

JsonCallback CheckInWindow::RewardsClaim_Complete()
{
    return JsonCallback::Unowned([window = Weak<CheckInWindow>(this)](const Value& reply) {
        ReplyChanges(reply).Block("CheckInRewards", CheckIns(), &CheckInManager::ReadCheckInRewards).Stats().Apply();
        if (window)
            window->ResetRewardsGallery();
    });
}

FailureCallback CheckInWindow::RewardsClaim_Failed()
{
    return FailureCallback::Unowned([window = Weak<CheckInWindow>(this)](const std::string& error) {
        ReportError("CheckInWindow.RewardsClaim_Failed: ", error);
        if (window)
            window->ResetRewardsGallery();
    });
}

} // namespace BosswickCom
