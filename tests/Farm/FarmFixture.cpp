/*
 * Prepares what the farm screen needs before it can be shown and builds the tool rows its tests
 * work with. The constructor loads the texts, the account, the server clock, the sounds and the
 * scene container, so it has finished before a test touches a screen. A test then fills
 * FarmManager through SetTools and calls OpenFarm; LeaveFarm swaps that scene for a different one.
 * ToolRow supplies the rows for both SetTools and ToolsBlock, so the game's catalogue and the
 * canned replies share one row shape.
 */
#include "FarmFixture.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/GameScreen.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;

namespace {

// Picked by tool id in ToolRow. The constructor loads wording for the first three names, so a test
// that shows a later tool by its name has to load that text too.
constexpr std::string_view NAMES[] = {"TrowelText", "ShearsText",      "WateringCanText", "ShovelText",   "RakeText",
                                      "SickleText", "WheelbarrowText", "TractorText",     "ExcavatorText"};

/// A screen that is not the farm.
struct Elsewhere : GameScreen
{
    Elsewhere() { AddChild(Clip::Create("GamePlayingBG")); }
};

} // namespace

FarmFixture::FarmFixture()
{
    LoadTexts({{"FarmBtnText", "Farm"},
               {"FarmToolsHelpText", "Tools grow purrweed."},
               {"BuyAllText", "Buy all"},
               {"ProductionText", "Purrweed each harvest:"},
               {"OwnedText", "Owned:"},
               {"ProduceText", "0"},
               {"LevelUnlockedText", "Level"},
               {"FinishCooldownFormat", "0"},
               {"FinishCooldownConfirmText", "Rush the next {0} for {1} goldfish?"},
               {"TimeFormatText", "0"},
               {"DaysText", "Days"},
               {"HoursText", "Hours"},
               {"MinutesText", "Min"},
               {"SecondsText", "Sec"},
               {"TrowelText", "Trowel"},
               {"ShearsText", "Shears"},
               {"WateringCanText", "Watering Can"},
               {"NotEnoughCashText", "Short of cash."},
               {"NotEnoughGoldfishText", "Short of goldfish."},
               {"LoadingText", "Loading"},
               {"ConfirmText", "Confirm"},
               {"SweetText", "Sweet!"},
               {"LongNameText", "Combine Reapers"}});
    LoadAccount();
    ServerTimeManager::Instance().SetServerTime(
        Platform::Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}])"));
    // Has to follow SetServerTime: the half second then counts on the server clock, which moves
    // from 12:00:00 to 12:00:00.500.
    Host().Wait(500);
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
}

Platform::Record FarmFixture::ToolRow(int id, const Platform::Record& changes)
{
    // The numbers grow with the id, which starts at 1: tool 3 makes 30, costs 120, unlocks at
    // level 3 and has a cooldown cost of 15. The names start over after the ninth, so tool 10 gets
    // index 9 % 9 = 0 and is a trowel again.
    Platform::Record row{{"id", id},
                         {"name_id", std::string(NAMES[(id - 1) % std::size(NAMES)])},
                         {"production_amount", 10 * id},
                         {"cost", 40 * id},
                         {"lvlUnlocked", id},
                         {"cooldown_cost", 5 * id},
                         {"owned", 0},
                         {"coolDown", nullptr}};
    // Applied after the defaults, so a given field wins over the one computed from the id.
    for (const auto& [key, value] : changes)
        row.Set(key, value);
    return row;
}

std::string FarmFixture::ToolsBlock(const std::vector<Platform::Record>& rows)
{
    Platform::List list;
    for (const Platform::Record& row : rows)
        list.push_back(row);
    return Platform::Json::Write(list);
}

void FarmFixture::SetTools(const std::vector<Platform::Record>& rows)
{
    FarmManager& farm = FarmManager::Instance();
    // Emptied first, so a second call replaces the tools of the first instead of adding to them.
    farm.RemoveAllItems();
    for (const Platform::Record& row : rows)
        farm.AddFarmTool(row);
}

FarmScreen& FarmFixture::OpenFarm()
{
    const Ref<FarmScreen> farm = New<FarmScreen>();
    ScreenManager::Instance().changeScene(*farm);
    Host().Wait(0);
    // Takes and drops the sounds made so far, so that the next call to Sounds lists just what the
    // test itself caused.
    Sounds();
    return *farm;
}

void FarmFixture::LeaveFarm()
{
    ScreenManager::Instance().changeScene(*New<Elsewhere>());
    Host().Wait(0);
}

} // namespace Tests
