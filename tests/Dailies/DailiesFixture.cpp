/*
 * Prepares an account, texts, sounds and a screen for the daily rewards window, and gives tests
 * the means to feed it tasks and read it back. Tasks go in as the list a server reply would hold,
 * either straight to `DailyRewardsManager` or as JSON for a canned answer. Everything read back
 * comes from the display tree, so tests check what the player sees rather than what the manager
 * stores. The lookups expect a window that is already open.
 */
#include "DailiesFixture.h"
#include "tests/Support/Street.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Screens/GameScreen.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/Windows/DailyRewardsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;

DailiesFixture::DailiesFixture()
{
    // `{0}` in `WinText` takes the task's goal, so a goal of 20 reads "Win 20 cat fights".
    LoadTexts({{"RewardsBtnText", "Rewards"},
               {"ClaimText", "Claim"},
               {"ClaimAllText", "Claim all"},
               {"RewardsAmountFormat", "0"},
               {"WinText", "Win {0} cat fights"},
               {"LoadingText", "Loading"},
               {"HelpText", "Help"},
               {"DailyRewardsHelpText", "The jobs of the day."}});
    LoadAccount();
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("HelpButtonClick", AudioConstants::HELP_BUTTON_CLICK);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
    audio.addSoundFX("CollectShiny", AudioConstants::COLLECT_FX);
    // The container has to be in place before `ShowStreet` changes the scene.
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ShowStreet();
}

void DailiesFixture::ShowStreet()
{
    ScreenManager::Instance().changeScene(*New<Street>());
}

Platform::List DailiesFixture::Block(const std::vector<Task>& tasks)
{
    // Wording and type are the same for each row; only id, pay, goal and progress differ. `{.id =
    // "1", .progress = 5}` becomes a finished task, 5 of 5, that pays 10 goldfish by default.
    Platform::List rows;
    for (const Task& task : tasks)
        rows.push_back(Record{{"id", task.id},
                              {"name_id", "WinText"},
                              {"type", "WinFight"},
                              {"cashAmt", task.cash},
                              {"purrweedAmt", task.purrweed},
                              {"goldFishAmt", task.goldfish},
                              {"completeAmt", task.goal},
                              {"accountAmount", task.progress}});
    return rows;
}

std::string DailiesFixture::BlockJson(const std::vector<Task>& tasks)
{
    // Built from the same rows as `SetTasks`, so a canned reply and a directly set list have one
    // format.
    return Json::Write(Value(Block(tasks)));
}

void DailiesFixture::SetTasks(const std::vector<Task>& tasks)
{
    DailyRewardsManager::Instance().ResetRewards(Value(Block(tasks)));
}

void DailiesFixture::OpenRewards()
{
    OpenWindow<DailyRewardsWindow>();
    Host().Wait(500);
}

ObjectGallery& DailiesFixture::Gallery()
{
    // Looked up at each call, since a test may close one window and open another.
    auto* window = Platform::StageView().Find("DailyRewardsWindow");
    if (!window)
        throw Error("No daily rewards window shows.");
    return Cast<ObjectGallery>(*FindClass(Cast<Sprite>(*window), "ObjectGallery"));
}

std::vector<std::string> DailiesFixture::ShownIds()
{
    // Pairs sort by Y first, so the result runs from top to bottom whatever order the gallery
    // keeps its items in; the id only breaks ties.
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& item : Gallery().CurrentPageObjects())
        rows.emplace_back(item->DisObject().Y(), item->ID());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const auto& [y, id] : rows)
        ids.push_back(id);
    return ids;
}

Clip& DailiesFixture::Row(std::string_view id)
{
    // Finds only tasks on the page shown, so a test must turn to a task's page before asking for
    // its row.
    const auto item = Gallery().GetGalleryItem(id);
    if (!item)
        throw Error("Task " + std::string(id) + " is not on the page.");
    return Cast<Clip>(item->DisObject());
}

Clip& DailiesFixture::ClaimOf(std::string_view id)
{
    return Cast<Clip>(*FindClass(Row(id), "ButtonTextfield"));
}

Clip& DailiesFixture::ClaimAll()
{
    return Cast<Clip>(*FindClass(Cast<Sprite>(*Platform::StageView().Find("DailyRewardsWindow")), "ClaimAllBtn"));
}

void DailiesFixture::ClickClaimOf(std::string_view id)
{
    // Each row has a button of the same class, so the click goes to a point rather than a name: a
    // button at x 100 and 80 wide is pressed at x 140.
    const Rect button = ClaimOf(id).BoundsIn(TheStage());
    ClickOn(std::to_string(button.x + button.width / 2) + "," + std::to_string(button.y + button.height / 2));
}

bool DailiesFixture::IsLit(const Sprite& claim)
{
    // Not the opposite of `IsDimmed`: a Claim all that was pressed and then failed keeps its glow
    // but takes no pointer, so it is neither lit nor dimmed.
    const auto& filters = claim.Filters();
    const bool glows =
        std::any_of(filters.begin(), filters.end(), [](const Filter& f) { return std::holds_alternative<Glow>(f); });
    return glows && claim.Alpha() == 1 && claim.TakesPointer();
}

bool DailiesFixture::IsDimmed(const Sprite& claim)
{
    // The alpha is compared exactly, so this holds only where the button was given the very value
    // 0.7.
    return claim.Filters().empty() && claim.Alpha() == 0.7 && !claim.TakesPointer();
}

bool DailiesFixture::IsLoading()
{
    return Platform::StageView().Find("LoadingWindow") != nullptr;
}

std::string DailiesFixture::PageShown()
{
    // A cast of a null pointer yields null, so a missing field ends up as "no pager" and not as a
    // crash.
    const auto* current = dynamic_cast<TextField*>(Platform::StageView().Find("currPageTF"));
    const auto* count = dynamic_cast<TextField*>(Platform::StageView().Find("maxPageTF"));
    return current && count ? current->Text() + " of " + count->Text() : "no pager";
}

void DailiesFixture::HearRemoveExclamation()
{
    EventManager::addStaticListener(LeftButtonsUI::REMOVE_EXCLAMATION, Hear("removed"));
}

DisplayObject* FindClass(const Sprite& parent, std::string_view className)
{
    // Depth first: a child's whole subtree is searched before its next sibling. The parent itself
    // is not tested, and null means that nothing matched.
    for (const Ref<DisplayObject>& child : parent.Children()) {
        if (child->ClassName() == className)
            return child.Get();
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.Get()))
            if (DisplayObject* found = FindClass(*sprite, className))
                return found;
    }
    return nullptr;
}

} // namespace Tests
