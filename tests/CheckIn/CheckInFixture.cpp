/*
 * Sets up a run on canned data: a server clock, texts, an account and sounds, then a street scene
 * over which the windows can open. The fixture's constructor starts the first month, and a test
 * that needs another length of month calls StartMonth again before it sets its check-ins and
 * rewards. Those go to the check-in manager as JSON through its reset methods, and the window is
 * opened after them. What the player sees is then read back from the stage.
 */
#include "CheckInFixture.h"
#include "tests/Support/Street.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;

void CheckInFixture::StartMonth(std::uint32_t days, std::uint32_t today)
{
    // The exchange clears the flag and returns its old value, so the constructor's call skips the
    // restart. Each later call restarts the run on the network's settings and sets the server
    // address again.
    if (!std::exchange(_isFirstRun, false)) {
        Restart(network.Settings());
        Configuration::Current().serverAddress = std::string(SERVER);
    }
    LoadTexts({{"CheckInText", "Daily check-in"},
               {"CheckInButtonText", "Check in"},
               {"DateFormat", "0"},
               {"DaysText", "Days"},
               {"RewardsAmountFormat", "0"},
               {"ClaimText", "Claim"},
               {"AlreadyCheckedInText", "Checked in already."},
               {"RankRewardsText", "Tribute"},
               {"YourRankText", "Your rank"},
               {"PurrweedAmtFormat", "0"},
               {"GoldfishText", "Goldfish"}});
    LoadAccount();
    // The date is fixed while `days` and `today` come from the caller: StartMonth(28, 7) gives a
    // month of 28 days although the date is in May.
    ServerTimeManager::Instance().SetServerTime(
        Platform::List{Platform::Record{{"Date", "2026-05-07 13:00:00"}, {"days", days}, {"today", today}}});
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("CollectShiny", AudioConstants::COLLECT_FX);
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ScreenManager::Instance().changeScene(*New<Street>());
}

void CheckInFixture::SetCheckIns(std::initializer_list<int> days)
{
    CheckInManager::Instance().ResetCheckIns(Platform::Json::Parse(CheckInsBlock(days)));
}

std::string CheckInFixture::CheckInsBlock(std::initializer_list<int> days)
{
    // Days 1 and 8 become [{"day":1},{"day":8}], and an empty list becomes an empty array, a month
    // without check-ins.
    Platform::List rows;
    for (const int day : days)
        rows.push_back(Platform::Record{{"day", day}});
    return Platform::Json::Write(rows);
}

void CheckInFixture::SetRewards(std::string_view rows)
{
    CheckInManager::Instance().ResetCheckInRewards(Platform::Json::Parse(rows));
}

std::size_t CheckInFixture::OpenWindows()
{
    return WindowManager::Instance().OpenCount();
}

std::string CheckInFixture::Shown(std::string_view target)
{
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

void CheckInFixture::OpenWindow(IWindow& window)
{
    // The 500 milliseconds pass before the caller gets its window, so a test looks at it only
    // after that.
    WindowManager::Instance().CreateWindow(window);
    Host().Wait(500);
}

} // namespace Tests
