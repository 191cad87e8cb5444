/*
 * Times the main screen in three states: running by itself, with a notice fading in over it, and
 * newly opened. `Town` prepares each run by loading the texts, the game data and the account, one
 * after another, from canned replies, and then sets the container that the screens go into. The
 * benchmarks show the main screen through `ShowMain` and leave the timing and the count of drawing
 * to `Bench::RunFrames`. Every run has a `Town` of its own, made before the timed loop, so the
 * loads are not part of the result.
 */
#include "Frames.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameDataManager.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Core/Configuration.h"
#include "platform/Core/Frames.h"
#include "platform/Data/Json.h"
#include "platform/Net/Url.h"
#include "platform/Render/Renderer.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using namespace BosswickCom;

namespace {

constexpr std::string_view SERVER = "https://game.test";

// The locale file as XML: one font, then an entry for each text, all of the same size and colour.
// Keys and texts go in as they stand, so a new one must already be valid inside XML.
std::string Texts()
{
    // Leaves the root and locale elements open for the entries; the return statement closes them.
    std::string file = "<root><fonts><externalfont><fontname>Comic Neue</fontname></externalfont></fonts><locale>";
    const std::pair<std::string_view, std::string_view> texts[] = {
        {Strings::SHOP_BTN_TEXT, "Shop"},
        {Strings::EMPIRE_BTN_TEXT, "Empire"},
        {Strings::FARM_BTN_TEXT, "Farm"},
        {Strings::WORLD_BTN_TEXT, "Sell"},
        {Strings::RAIDS_BTN_TEXT, "Raids"},
        {Strings::GUANTLET_BTN_TEXT, "Gauntlet"},
        {Strings::BATTLE_BTN_TEXT, "Battle"},
        {Strings::WEAPONS_BTN_TEXT, "Weapons"},
        {Strings::PETS_BTN_TEXT, "Pets"},
        {Strings::REWARDS_BTN_TEXT, "Rewards"},
        {Strings::CHECK_IN_BTN_TEXT, "Check-in"},
        {Strings::STA_SHOP_BTN_TEXT, "Stamina"},
        {Strings::LOTTERY_BTN_TEXT, "Lottery"},
        {Strings::NEWS_BTN_TEXT, "News"},
        {Strings::MAIL_BTN_TEXT, "Mail"},
        {"LvlText", "Lvl "},
        {"HPText", "HP"},
        {"STAText", "STA"},
        {"EXPText", "EXP"},
        {"RenameBtnText", "Rename"},
        {"StatsBtnText", "Stats"},
        {"SquadMembersText", "Your squad"},
        {"HarvestTimeText", "Next harvest"},
        {"MinutesText", "min"},
        {"SecondsText", "sec"},
        {"RankBand", "Street Rat"},
        {"CurrencyFormat", ""},
        {"TimeFormatText", ""},
        {"NotEnoughGoldfishText", "You need more goldfish for that, boss."},
    };
    // The views are turned into strings because `+` does not join a string and a view.
    for (const auto& [key, text] : texts)
        file += "<textasset id=\"" + std::string(key) + "\"><content>" + std::string(text) +
                "</content><size>18</size><color>FFFFFF</color></textasset>";
    return file + "</locale></root>";
}

// The reply for the game data, with lists that suit the account at level 24 which the same server
// gives out.
std::string GameData()
{
    List cats;
    for (int id = 1; id <= 28; ++id)
        cats.push_back(Record{{"id", id}});
    // The experience grows with the square of the level: 52900 for level 23 and 57600 for level
    // 24. The account's 54000 points lie between the two, and the table runs well past its level.
    List levels;
    for (int level = 1; level <= 60; ++level)
        levels.push_back(Record{{"level", level},
                                {"experience", level * level * 100},
                                {"healthGain", 5},
                                {"attackGain", 1},
                                {"defenseGain", 1}});
    // The slots ask for levels 5, 10, 15 and 20, so level 24 is enough for all four.
    List slots;
    for (int slot = 1; slot <= 4; ++slot)
        slots.push_back(Record{{"id", slot}, {"cost", slot * 25}, {"unlockLevel", slot * 5}});
    // The last tool asks for level 12, so all six are within the account's level, and none is
    // cooling down.
    List tools;
    for (int tool = 1; tool <= 6; ++tool)
        tools.push_back(Record{{"id", tool},
                               {"name_id", "ToolText"},
                               {"production_amount", tool * 10},
                               {"cost", tool * 400},
                               {"lvlUnlocked", tool * 2},
                               {"cooldown_cost", 5},
                               {"owned", 1},
                               {"coolDown", nullptr}});
    // The single rank band spans 1 to 100000, which takes in the account's rank of 40, and its
    // `name_id` is the key of a text in `Texts`.
    return Json::Write(Record{
        {"Cats", cats},
        {"Levels", levels},
        {"SquadMembersUnlockInfo", slots},
        {"FarmTools", tools},
        {"RankRewards", List{Record{{"id", "1"},
                                    {"name_id", "RankBand"},
                                    {"min_rank", 1},
                                    {"max_rank", 100000},
                                    {"purrweedAmt", 10},
                                    {"goldFishAmt", 1}}}},
        {"LotteryInfo", List{Record{{"jackpotAmt", 5000},
                                    {"entryFee", 100},
                                    {"drawDate", "2026-03-11"},
                                    {"pastWinner", "Biscuit"},
                                    {"totalEntries", 12}}}},
        {"ServerTime", List{Record{{"Date", "2026-03-10 12:00:00"}, {"days", 31}, {"today", 10}}}},
    });
}

/// A run with the texts, the game data and the account loaded, and a container for the screens.
struct Town
{
    // Each load is followed by a wait that delivers its reply before the next one starts. The
    // screens come later, through `ShowMain`, when everything they draw on is in place.
    Town() : host({.assets = GameAssets(), .network = &server})
    {
        // Set before the first load, as the requests go to this address.
        Configuration::Current().serverAddress = std::string(SERVER);
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        // The server looks only at what follows the last slash, so this request finds the reply
        // stored under `texts.xml`.
        LocaleManager::Instance().LoadLocaleXML(std::string(SERVER) + "/texts.xml", nullptr);
        host.Wait(0);
        GameDataManager::Instance().GetGameData("100001", nullptr, nullptr);
        host.Wait(0);
        AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
        host.Wait(0);
        // Must come before any `changeScene`, since the screens are put into this container.
        ScreenManager::setSceneContainer(*Stage::Current().AddChild(New<Sprite>()));
        host.Window().isWatched = true;
        // The loads are given no callbacks, so a missing account is noticed here, before anything
        // is timed.
        if (!AccountManager::Instance().Account())
            throw Error("The town did not load.");
    }

    /// The main screen, shown at once.
    void ShowMain() { ScreenManager::Instance().changeScene(*New<GamePlayingScreen>()); }

    // Declared before the host, so that it exists when the host is given its address and outlives
    // it. The replies are therefore built before there is a host, and the functions that make them
    // must not need one.
    Bench::CannedServer server{
        {{"texts.xml", Texts()}, {"GetGameData.php", GameData()}, {"AccountInfo.php", Bench::AccountReply(24)}}};
    Hosts::HeadlessHost host;
};

/// A frame of the main screen while birds and cars cross it. At most 2 times `StageBlend`.
void TownFrame(benchmark::State& state)
{
    Town town;
    town.ShowMain();
    // Until a bird and a vehicle are on their way.
    town.host.Wait(2000);
    // Nothing is changed from outside: what moves is moved by the screen itself as the frames
    // tick.
    Bench::RunFrames(state, town.host, [](int) {});
}

/// A frame of a window fading in over the main screen, a new one every half second. At most 6 times `StageBlend`.
void WindowFadeFrame(benchmark::State& state)
{
    Town town;
    town.ShowMain();
    // As in `TownFrame`, so that the notice fades over a town already in motion.
    town.host.Wait(2000);
    // Kept outside the lambda, since a notice must last from the frame that opens it to the one
    // that replaces it.
    Ref<NoticeWindow> notice;
    Bench::RunFrames(state, town.host, [&](int frame) {
        // Frames are counted from 1, so a notice opens in frames 1, 31, 61 and so on, and the very
        // first frame already has one.
        if (frame % 30 != 1)
            return;
        // Empty in frame 1. Later the old notice goes before the new one comes, so that they do
        // not pile up and make each frame dearer than the last.
        if (notice)
            WindowManager::Instance().RemoveWindow(*notice);
        notice = New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT));
        WindowManager::Instance().CreateWindow(*notice);
    });
}

/// The main screen built and drawn for the first time, as when the player arrives in the town.
void OpenTown(benchmark::State& state)
{
    Town town;
    // The change of screen and the first frame after it are timed together, while the loaded town
    // is used again in each iteration.
    Bench::RunFrames(state, town.host, [&](int) { town.ShowMain(); });
}

} // namespace

// With no `Name`, this and the next are reported under their function names.
BENCHMARK(TownFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowFadeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenTown)->Name("OpenScreen/Town")->Unit(benchmark::kMicrosecond);
