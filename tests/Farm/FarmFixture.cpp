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
#include "hosts/Headless/StageView.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;

namespace {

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
               {"SweetText", "Sweet!"}});
    LoadAccount();
    ServerTimeManager::Instance().SetServerTime(
        Platform::Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}])"));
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
    Platform::Record row{{"id", id},
                         {"name_id", std::string(NAMES[(id - 1) % std::size(NAMES)])},
                         {"production_amount", 10 * id},
                         {"cost", 40 * id},
                         {"lvlUnlocked", id},
                         {"cooldown_cost", 5 * id},
                         {"owned", 0},
                         {"coolDown", nullptr}};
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
    farm.RemoveAllItems();
    for (const Platform::Record& row : rows)
        farm.AddFarmTool(row);
}

FarmScreen& FarmFixture::OpenFarm()
{
    const Ref<FarmScreen> farm = New<FarmScreen>();
    ScreenManager::Instance().changeScene(*farm);
    Host().Wait(0);
    Sounds();
    return *farm;
}

void FarmFixture::LeaveFarm()
{
    ScreenManager::Instance().changeScene(*New<Elsewhere>());
    Host().Wait(0);
}

void FarmFixture::ClickTool(std::string_view button, int tool)
{
    for (int nth = 1; nth < 40; ++nth) {
        const std::string target = "SpriteAsButton#" + std::to_string(nth);
        const auto* found = dynamic_cast<SpriteAsButton*>(Hosts::StageView().Find(target));
        if (!found)
            break;
        if (found->ID() == std::to_string(tool) && !found->Children().empty() &&
            (found->ChildAt(0).ClassName() == button || found->ChildAt(0).Name() == button))
            return ClickOn(target);
    }
    FAIL() << "No " << button << " for tool " << tool;
}

std::string FarmFixture::Shown(std::string_view target)
{
    return Cast<TextField>(*Hosts::StageView().Find(target)).Text();
}

bool FarmFixture::IsLoading()
{
    return Hosts::StageView().Find("LoadingWindow") != nullptr;
}

std::vector<std::string> FarmFixture::Cards()
{
    std::vector<std::string> ids;
    const auto& gallery = Cast<ObjectGallery>(*Hosts::StageView().Find("ObjectGallery"));
    const auto shown = gallery.CurrentPageObjects();
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
        ids.push_back((*item)->ID());
    return ids;
}

Sprite& FarmFixture::Card(int tool)
{
    const auto& gallery = Cast<ObjectGallery>(*Hosts::StageView().Find("ObjectGallery"));
    const Ref<GalleryItem> item = gallery.GetGalleryItem(std::to_string(tool));
    if (!item)
        throw Error("Tool " + std::to_string(tool) + " shows no card.");
    return Cast<Sprite>(item->DisObject());
}

Clip* FarmFixture::Overlay(int tool)
{
    for (const Ref<DisplayObject>& child : Card(tool).Children())
        if (child->ClassName() == "CooldownMC")
            return &Cast<Clip>(*child);
    return nullptr;
}

std::vector<std::string> FarmFixture::Countdown(int tool)
{
    const Clip* overlay = Overlay(tool);
    if (!overlay)
        throw Error("Tool " + std::to_string(tool) + " is not cooling down.");
    const auto& time = overlay->Child<Clip>("timeHolder");
    std::vector<std::string> numbers;
    for (const char* field : {"daysTf", "hoursTf", "minutesTf", "secondsTf"})
        numbers.push_back(time.Field(field).Text());
    return numbers;
}

} // namespace Tests
