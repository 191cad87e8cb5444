/*
 * Builds the town from a cached background and a HUD, then either starts the tutorial or walks a
 * table of entry windows, opening each whose test holds. The table lives in a per-run object, so a
 * change to it outlasts a single screen.
 */
#include "game/Screens/GamePlayingScreen.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Windows/CheckInWindow.h"
#include "game/Windows/RankRewardsWindow.h"
#include "game/Windows/WindowManager.h"

namespace BosswickCom {
namespace {

bool CheckInIsDue()
{
    return !CheckInManager::Instance().HasCheckedInToday();
}

constexpr GamePlayingScreen::EntryWindows GAME_ENTRIES{{
    {&RankRewardsWindow::IsDue, &OpenWindow<RankRewardsWindow>},
    {&CheckInIsDue, &OpenWindow<CheckInWindow>},
}};

struct RunEntries : Object
{
    GamePlayingScreen::EntryWindows entries = GAME_ENTRIES;
};

} // namespace

GamePlayingScreen::EntryWindows& GamePlayingScreen::Entries()
{
    return PerRun<RunEntries>().entries;
}

GamePlayingScreen::GamePlayingScreen()
{
    const Ref<Clip> background = AddChild(Clip::Create("GamePlayingBG"));
    background->SetCached(true);
    _hud = AddChild(New<UserInterface>());
    // Comes last: the tutorial starts on `_hud`, and the windows need the container that the base
    // constructor has set.
    RunEntryChecks();
}

void GamePlayingScreen::RunEntryChecks()
{
    // Returning here skips the table, so neither window opens during the tutorial.
    if (!AccountManager::Instance().Account()->isTutorialComplete())
        return _hud->StartTutorial();
    // Each test is made on its own, so that both windows may open.
    for (const EntryWindow& entry : Entries())
        if (entry.isDue())
            entry.opens();
}

void GamePlayingScreen::update()
{
    AudioManager::Instance().playSong(AudioConstants::MOBSTER);
}

void GamePlayingScreen::unload()
{
    // Goes before the base call, which removes the HUD from the screen.
    _hud->RemoveAll();
    GameScreen::unload();
}

} // namespace BosswickCom
