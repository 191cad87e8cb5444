/*
 * Builds the shared ground for the jail and cop tests and the steps that bring either on. The
 * constructor loads texts, account and sounds and sets the scene container, but shows no screen;
 * Jail or ShowStreet must do that before anything is looked up on the stage. Jail writes the term
 * into the account first, because the jail screen reads it from there. The remaining functions
 * compose server replies and read what is shown.
 */
#include "JailFixture.h"
#include "tests/Support/Street.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/JailScreen.h"
#include "game/Windows/CopRiskWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;

JailFixture::JailFixture()
{
    // The numbers in braces are filled in by position: in "FleeResultsText" they are the cop's
    // name, the cash and the purrweed. "RookieMittensText" is the key that MeetCop gives its cop
    // as a name.
    LoadTexts({{"LoadingText", "Loading"},
               {"TimeLeftInJailText", "Time left in jail"},
               {"GetOutNowText", "Get out now!"},
               {"DaysText", "Days"},
               {"HoursText", "Hours"},
               {"MinutesText", "Minutes"},
               {"SecondsText", "Seconds"},
               {"LeaveJailConfirmText", "Pay {0} goldfish to walk free?"},
               {"NotEnoughGoldfishText", "Short of goldfish."},
               {"JailHelpText", "Sit it out or pay."},
               {"ConfirmText", "Confirm"},
               {"HelpText", "Help"},
               {"CopsOnToYouText", "Cops!"},
               {"RookieMittensText", "Rookie Mittens"},
               {"AtkText", "ATK"},
               {"DefText", "DEF"},
               {"STAText", "STA"},
               {"AttackText", "Attack"},
               {"FleeText", "Flee"},
               {"FleeResultsText", "{0} let you go for {1} cash and {2} purrweed."},
               {"NotEnoughStaminaText", "That takes {0} stamina."},
               {"CopRiskHelpText", "Fight or run."},
               {"StaminaShopText", "Stamina shop"}});
    LoadAccount();
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("HelpButtonClick", AudioConstants::HELP_BUTTON_CLICK);
    // Screens are put into this container, so it is set before the first call of changeScene.
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
}

void JailFixture::Jail(std::int64_t seconds, std::uint32_t leaveCost)
{
    // The term is given in seconds and the dates count milliseconds: 3600 ends it 3'600'000 after
    // START, 0 at START itself, and -90 puts the end 90'000 before it.
    AccountManager::Instance().Account()->Jail(Jailobject(true, START, START + seconds * 1000, leaveCost));
    ScreenManager::Instance().changeScene(*New<JailScreen>());
    // Leaves 400 milliseconds to the first tick of the countdown, so a test sees the full term
    // first and the tick after another Wait(400).
    Host().Wait(600);
}

void JailFixture::ShowStreet()
{
    ScreenManager::Instance().changeScene(*New<Street>());
}

void JailFixture::MeetCop(std::uint32_t staminaCost, std::uint32_t quantity)
{
    // A new street each time also clears away the window of an earlier encounter, so a test may
    // meet several cops in a row.
    ShowStreet();
    const auto cop = New<Cop>(Row(Json::Parse(R"({"id": 1, "name_id": "RookieMittensText", "attack": 27,
                                                  "defense": 8.5, "staminaCost": )" +
                                              std::to_string(staminaCost) + "}")),
                              nullptr);
    WindowManager::Instance().CreateWindow(*New<CopRiskWindow>(cop, quantity));
    Host().Wait(600);
}

std::string JailFixture::ReleaseReply(bool isInJail, const Platform::Record& stats)
{
    // The jail flag is written as 1 or 0, not as true or false. The given stats go into the
    // account block, so one reply can change goldfish and jail together.
    return R"({"AccountStats": )" + StatsBlock(stats) + R"(, "Jail": [{"isInJail": )" + (isInJail ? "1" : "0") +
           R"(, "leaveTime": null, "leaveCost": 0}]})";
}

std::string JailFixture::Shown(std::string_view target)
{
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

bool JailFixture::ShowsScreen(std::string_view className)
{
    // The cast gives null both when there is no current screen and when it is not a display
    // object, and the answer is then false.
    const auto* scene = dynamic_cast<const DisplayObject*>(ScreenManager::Instance().CurrentScene());
    return scene && scene->ClassName() == className;
}

} // namespace Tests
