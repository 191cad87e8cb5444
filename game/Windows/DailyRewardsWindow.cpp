/*
 * Lists the tasks that DailyRewardsManager holds as rows of a paged gallery and sends claims back
 * through that manager. The gallery is built before the pager, which needs its length and its
 * place. A claim opens a loading window; when it completes, the gallery and pager are rebuilt from
 * the manager's current list, and if nothing claimable remains, the claim-all button is dimmed and
 * an event takes the exclamation mark away. The claim callbacks own neither this window nor the
 * loading window, so either may be gone by the time a reply comes.
 */
#include "game/Windows/DailyRewardsWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/ClaimAllButton.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/Look.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <algorithm>
#include <utility>

namespace BosswickCom {
namespace {

// ROWS times COLUMNS is the size of a page, and SetupPageIndexer compares the number of tasks with
// it.
constexpr std::uint32_t ROWS = 3;
constexpr std::uint32_t COLUMNS = 1;
constexpr std::uint32_t SPACING = 5;
constexpr double TITLE_SIZE = 28;
/// What the title ribbon takes of the board's top.
constexpr double TITLE_ROOM = 44;
constexpr double PAGER_GAP = 6;
/// Of the pay boxes and the Claim button from the row's edges, and between the boxes.
constexpr double MARGIN = 5;
constexpr double BOX_WIDTH = 60;
constexpr double BOX_HEIGHT = 50;
/// The icon stands this much smaller than its box, each way at most.
constexpr double ICON_INSET = 10;
/// Of a claim that cannot be made.
constexpr double DIMMED = 0.7;

DailyRewardsManager& Rewards()
{
    return DailyRewardsManager::Instance();
}

void CloseLoading(const Weak<LoadingWindow>& loading)
{
    // The pointer is weak, so a loading window that has already gone is simply skipped.
    if (loading)
        WindowManager::Instance().RemoveWindow(*loading);
}

} // namespace

DailyRewardsWindow::DailyRewardsWindow() : _panel(AddPanel("DailyRewardsScreen"))
{
    SetTitle(*_panel, Text(Strings::REWARDS_BTN_TEXT).Sized(TITLE_SIZE));
    SetupGallery();
    SetupPageIndexer();
    SetupClaimAll();
    // The tutorial's note waits until the window is on the stage, not merely constructed.
    AddListener(Events::ADDED_TO_STAGE, {this, &DailyRewardsWindow::Added_ToStage});
    _help = _panel->AddChild(
        New<SpriteAsButton>(_panel->Child("helpBtn"), Listener{this, &DailyRewardsWindow::HelpBtn_Clicked}));
    WireClose(_panel->Child("closeBtn"));
}

void DailyRewardsWindow::Remove()
{
    // Added_ToStage unhooks itself when it runs, but a window removed before it reached the stage
    // still has the listener.
    RemoveListener(Events::ADDED_TO_STAGE, {this, &DailyRewardsWindow::Added_ToStage});
    if (_gallery)
        _gallery->RemoveAll();
    RemovePageIndexer();
    Window::Remove();
}

void DailyRewardsWindow::SetupGallery()
{
    // Empty on the first call, from the constructor. On a rebuild the old gallery must leave the
    // panel, or its rows would stay there along with the new ones.
    if (const Ref<ObjectGallery> old = std::exchange(_gallery, nullptr)) {
        old->RemoveAll();
        _panel->RemoveChild(*old);
    }
    _gallery = New<ObjectGallery>(ROWS, COLUMNS, SPACING, SPACING);
    const Catalogue<DailyReward>& rewards = Rewards().DailyRewards();
    for (auto reward = rewards.rbegin(); reward != rewards.rend(); ++reward)
        _gallery->AddItem((*reward)->ID(), *RewardRow(**reward));
    _gallery->CreateGallery();

    const Rect board = _panel->Child("board").Bounds();
    _panel->AddChild(*_gallery);
    CenterX(*_gallery, board.x, board.width);
    _gallery->SetY(board.y + TITLE_ROOM);
}

Ref<Sprite> DailyRewardsWindow::RewardRow(const DailyReward& reward)
{
    const Ref<Clip> row = Clip::Create("RewardsItemHolder");
    const Rect frame = row->Bounds();
    TextField& wording = row->Child("nameHolder").Field("tf");
    SetLabel(wording, Text(reward.Name_ID()).Filled({reward.CompleteAmount()}));
    FitInBox(wording);
    TextField& progress = row->Field("totalTF");
    SetLabel(progress, Text(Strings::REWARDS_AMOUNT_FORMAT));
    // Progress past the goal is capped: 7 done of 5 shows as 5/5.
    progress.SetText(NumberToText(std::min(reward.AccountAmount(), reward.CompleteAmount())) + "/" +
                     NumberToText(reward.CompleteAmount()));
    FitInBox(progress);

    double x = MARGIN;
    for (const auto& [icon, amount] : {std::pair{"CashBag", reward.CashAmount()},
                                       {"Purrweed", reward.PurrweedAmount()},
                                       {"GoldFish", reward.GoldFishAmount()}}) {
        // A currency that pays nothing takes no place, since `x` moves on only after a box is
        // added. With all three paid the boxes stand at 5, 70 and 135; without cash, purrweed
        // takes the 5.
        if (amount == 0)
            continue;
        row->AddChild(PayBox(icon, amount))->SetPosition(x, frame.height - BOX_HEIGHT - MARGIN);
        x += BOX_WIDTH + MARGIN;
    }

    const Ref<Clip> claim = row->AddChild(Clip::Create("ButtonTextfield"));
    SetLabel(claim->Field("tf"), Text(Strings::CLAIM_TEXT));
    FitInBox(claim->Field("tf"));
    // Held to the row's bottom right corner. In a row 300 wide, a button 80 wide gets an `x` of
    // 215.
    claim->SetPosition(frame.width - claim->Width() - MARGIN, frame.height - claim->Height() - MARGIN);
    if (reward.IsClaimable()) {
        LightClaim(*claim);
        // Only a claimable task is wired, so a dimmed button has no handler. The id given here is
        // the one that ClaimReward_CLicked reads back from the event's target.
        CardParts::Wire(*row, *claim, {this, &DailyRewardsWindow::ClaimReward_CLicked}, reward.ID());
    } else {
        DimClaim(*claim, DIMMED);
    }
    return row;
}

Ref<Sprite> DailyRewardsWindow::PayBox(std::string_view icon, std::uint32_t amount)
{
    auto box = New<Sprite>();
    const Ref<Clip> background = box->AddChild(Clip::Create("ItemBackground"));
    background->SetSize(BOX_WIDTH, BOX_HEIGHT);

    // In proportion, so that a round bag stays round in a box that is wider than high.
    const Ref<Clip> picture = box->AddChild(Clip::Create(icon));
    // The smaller ratio wins, so the icon fits both ways. The box leaves 50 by 40, so a 100 by 100
    // icon is scaled by 0.4 to 40 by 40. The icon must have a width and a height, as both are
    // divisors.
    picture->SetScale(
        std::min((BOX_WIDTH - ICON_INSET) / picture->Width(), (BOX_HEIGHT - ICON_INSET) / picture->Height()));
    CenterIn(*picture, background->Bounds());

    const Ref<TextField> figure =
        box->AddChild(CardParts::Label(NumberToText(amount), Text(Strings::REWARDS_AMOUNT_FORMAT).Format()));
    // Fitted before it is placed, because the placing reads the figure's height and fitting may
    // change it.
    CardParts::FitCentred(*figure, BOX_WIDTH);
    CardParts::PlaceCentred(*figure, BOX_WIDTH, BOX_HEIGHT - figure->Height());
    box->IgnorePointer();
    return box;
}

void DailyRewardsWindow::SetupPageIndexer()
{
    // Three tasks fill one page and get no pager; a fourth brings one. _pager stays null
    // otherwise.
    if (_gallery->Length() <= std::size_t{ROWS} * COLUMNS)
        return;
    _pager = _panel->AddChild(New<Pager>(*_gallery));
    _pager->PlaceUnder(*_gallery, PAGER_GAP);
}

void DailyRewardsWindow::RemovePageIndexer()
{
    // Does nothing without a pager, so Remove and ResetRewards can call it whatever the number of
    // tasks.
    if (const Ref<Pager> pager = std::exchange(_pager, nullptr)) {
        pager->RemoveAll();
        pager->RemoveFromParent();
    }
}

void DailyRewardsWindow::SetupClaimAll()
{
    _claimAll =
        _panel->AddChild(New<ClaimAllButton>(_panel->Child<Clip>("claimAllBtn"), Rewards().RewardIsClaimable(), DIMMED,
                                             Callback<>{this, &DailyRewardsWindow::ClaimAllButton_Clicked}));
}

void DailyRewardsWindow::ClaimReward_CLicked(Event& event)
{
    AudioManager::Instance().playSoundFX(AudioConstants::COLLECT_FX);
    // Opened before Claim_Complete and Claim_Failed are called, because both copy _loading into
    // their callback as they build it.
    _loading = LoadingWindow::Open();
    Rewards().ClaimReward(event.CurrentTarget<SpriteAsButton>().ID(), Claim_Complete(), Claim_Failed());
}

void DailyRewardsWindow::ClaimAllButton_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::COLLECT_FX);
    _loading = LoadingWindow::Open();
    Rewards().ClaimAllRewards(Claim_Complete(), Claim_Failed());
}

Callback<> DailyRewardsWindow::Claim_Complete()
{
    // The callback has its own copy of the loading pointer, so it closes the one of its own claim
    // even if _loading has since been set anew or the window has gone.
    return Callback<>::Unowned([window = Weak<DailyRewardsWindow>(this), loading = _loading] {
        if (window)
            window->ResetRewards();
        // Outside the test of the window, because the mark belongs to the left bar and must go
        // once the last claimable task is claimed.
        if (!Rewards().RewardIsClaimable())
            EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
        CloseLoading(loading);
    });
}

/// The manager has told the error script; the window stays as it was.
Callback<> DailyRewardsWindow::Claim_Failed()
{
    return Callback<>::Unowned([loading = _loading] { CloseLoading(loading); });
}

void DailyRewardsWindow::ResetRewards()
{
    // SetupGallery comes first, as the old pager is tied to the gallery it replaces and a new one
    // must be made for the new gallery. If the list shrinks from four tasks to three, no pager
    // comes back.
    SetupGallery();
    RemovePageIndexer();
    SetupPageIndexer();
    // The button is only ever dimmed here, never lit again; its first state is set in
    // SetupClaimAll.
    if (!Rewards().RewardIsClaimable())
        _claimAll->Dim();
}

void DailyRewardsWindow::HelpBtn_Clicked()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::DAILY_REWARDS_HELP_TEXT)));
}

void DailyRewardsWindow::Added_ToStage(Event& event)
{
    // Unhooked at once, so that the note is started only the first time the window reaches the
    // stage.
    event.RemoveThisListener();
    TutorialStart();
}

void DailyRewardsWindow::TutorialStart()
{
    // The step's handler is static and uses nothing of this window, so the step can be ended after
    // the window has closed.
    TutorialManager::Instance().ShowStep(&TutorialManager::DailiesComplete, Strings::DAILY_REWARDS_HELP_TEXT,
                                         Strings::OK_TEXT, &DailyRewardsWindow::Dailies_TutorialComplete);
}

/// The step's flag is set by then. Where the town's chain stored its HUD, that HUD goes on to the next step.
void DailyRewardsWindow::Dailies_TutorialComplete()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    // Cleared before the tutorial resumes, so that this step's background is gone when the next
    // step begins.
    tutorial.RemoveTransparentBackground();
    tutorial.ResumeTutorial();
}

} // namespace BosswickCom
