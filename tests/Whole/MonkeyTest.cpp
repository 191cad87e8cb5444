#include "Monkey.h"
#include "HeldHttp.h"
#include "tests/Support/StandInRunTest.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Screens/JailScreen.h"
#include "game/Screens/RaidBattleScreen.h"
#include "game/Windows/WindowManager.h"
#include "main/Main.h"
#include "platform/Core/Application.h"
#include "platform/Data/Texts.h"
#include "platform/Display/StageView.h"

#include <cstdlib>
#include <iostream>
#include <set>

namespace {

using namespace Tests;
using namespace TidbitEngine;
using BosswickCom::AccountManager;
using BosswickCom::WindowManager;

/// One seed in one mode.
struct Stretch
{
    std::uint64_t seed;
    bool isMobile;
};

std::string ModeOf(bool isMobile)
{
    return isMobile ? "mobile" : "desktop";
}

void PrintTo(const Stretch& stretch, std::ostream* out)
{
    *out << "seed " << stretch.seed << " " << ModeOf(stretch.isMobile);
}

std::string Setting(const char* name, std::string_view otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? value : std::string(otherwise);
}

/// "1-200", "4,9,12-14".
std::vector<std::uint64_t> SeedsIn(const std::string& text)
{
    std::vector<std::uint64_t> seeds;
    for (const std::string& piece : Split(text, ',')) {
        const std::vector<std::string> ends = Split(piece, '-');
        const std::uint64_t first = std::stoull(ends.front());
        for (std::uint64_t seed = first; seed <= std::stoull(ends.back()); ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

/// A short stretch unless the environment asks for another. The seeds after the first few once found a fault.
std::vector<Stretch> Stretches()
{
    std::vector<Stretch> stretches;
    for (const std::string& mode : Split(Setting("BOSSWICK_MONKEY_MODES", "desktop,mobile"), ',')) {
        const bool isMobile = mode == "mobile";
        const std::string_view found = isMobile ? "1-3,6,10,11,13,14,30,40,136" : "1-3,9,10,12,14,30,37,104,145,199";
        for (const std::uint64_t seed : SeedsIn(Setting("BOSSWICK_MONKEY_SEEDS", found)))
            stretches.push_back({seed, isMobile});
    }
    return stretches;
}

int InputsPerSeed()
{
    return std::stoi(Setting("BOSSWICK_MONKEY_INPUTS", "500"));
}

/// The monkey plays the real game from its start, over real HTTP with replies held back and reordered, and must find
/// no uncaught error, no leak and no state that a player cannot leave.
class MonkeyTest : public StandInRunTest, public testing::WithParamInterface<Stretch>
{
protected:
    /// After this many inputs, and at the end, the game must settle and a way home must be found.
    static constexpr int INPUTS_BETWEEN_CHECKS = 250;

    void Play();

private:
    void Open();
    void Pass(Platform::Millis span);
    /// Fails when the game or the stand-in logged a line.
    bool IsClean();
    bool CreateCharacter();
    bool Await(const std::function<bool()>& condition, std::string_view what, Platform::Millis limit = 60'000);
    /// Lets every reply arrive and a minute pass; no loading window may then be up.
    bool Settles();
    /// A few clicks that a player would make must lead to the main playing screen, or in jail to the jail screen.
    bool FindsWayHome();
    bool IsHome() const;
    bool TakeWayHomeStep();
    /// Where a player clicks to leave the topmost window or the screen, if anything answers there, and what it is.
    static std::optional<std::pair<Platform::Point, std::string>> WayOut();
    /// The screen and the windows that show over it.
    static std::string Scene();
    /// What a failure prints: where it happened, and how to see it again.
    std::string Where() const;

    std::optional<Hosts::CurlHttp> _realNetwork;
    std::optional<HeldHttp> _network;
    std::optional<Monkey> _monkey;
    int _runs = 0;
    int _input = 0;
    std::string _lastInput = "the start";
    bool _isTraced = !Setting("BOSSWICK_MONKEY_TRACE", "").empty();
};

void MonkeyTest::Play()
{
    const auto [seed, isMobile] = GetParam();
    _monkey.emplace(Host(), seed, isMobile, [this](Platform::Millis span) { Pass(span); });
    Open();
    // Most players get through the sign-in and the character's creation at once; some click about there too.
    if (seed % 4 != 0 && !CreateCharacter())
        return;
    const int inputs = InputsPerSeed();
    for (_input = 1; _input <= inputs; ++_input) {
        _lastInput = _monkey->Act();
        if (_isTraced)
            std::cerr << _input << ": " << _lastInput << ", then " << Scene() << ", at " << Platform::Now() << " ms"
                      << std::endl;
        if (!IsClean())
            return;
        if (Platform::Application::Current().HasExited())
            Open();
        if ((_input % INPUTS_BETWEEN_CHECKS == 0 || _input == inputs) && !(Settles() && FindsWayHome()))
            return;
    }
}

void MonkeyTest::Open()
{
    const auto [seed, isMobile] = GetParam();
    EndRun();
    // The game on a device that it left is started again, as a player would.
    _network.reset();
    _realNetwork.emplace();
    _network.emplace(*_realNetwork, seed * 1000 + static_cast<std::uint64_t>(_runs));
    UseNetwork(*_network);
    StartRun(isMobile, nullptr, seed * 1000 + static_cast<std::uint64_t>(_runs++));
    TheStage().AddChild(New<PurrweedBosswick::Main>());
    Pass(0);
}

void MonkeyTest::Pass(Platform::Millis span)
{
    // The stand-in's clock keeps pace with the game's.
    const Platform::Millis before = Host().Calendar();
    Host().Wait(span);
    AdvanceStandIn(Host().Calendar() - before);
}

bool MonkeyTest::IsClean()
{
    const std::vector<std::string> log = TakeLog();
    const std::vector<std::string> standInLog = TakeStandInLog();
    if (log.empty() && standInLog.empty())
        return true;
    ADD_FAILURE() << "The game logged: " << testing::PrintToString(log)
                  << "\nThe stand-in logged: " << testing::PrintToString(standInLog) << '\n'
                  << Where();
    return false;
}

bool MonkeyTest::CreateCharacter()
{
    const auto shows = [](std::string_view target) { return [target] { return Shows(target); }; };
    if (!Await(shows("signInBtn"), "the sign-in"))
        return false;
    ClickOn("signInBtn");
    if (!Await(shows("WantedPoster"), "character selection"))
        return false;
    ClickOn("WantedPoster");
    Pass(500);
    Host().Send(Platform::Input::Text{"Whiskers" + std::to_string(GetParam().seed)});
    Host().Send(Platform::Input::KeyDown{Platform::Key::Enter});
    const auto isInTown = [] {
        return dynamic_cast<BosswickCom::GamePlayingScreen*>(ScreenManager::Instance().CurrentScene()) != nullptr;
    };
    return Await(isInTown, "the town after the character's creation") && IsClean();
}

bool MonkeyTest::Await(const std::function<bool()>& condition, std::string_view what, Platform::Millis limit)
{
    const Platform::Millis before = Host().Calendar();
    const bool holds = Host().WaitUntil([&] { return !ScreenManager::IsBetweenScreens() && condition(); }, limit);
    AdvanceStandIn(Host().Calendar() - before);
    if (!holds)
        ADD_FAILURE() << what << " did not show within " << limit << " ms.\n" << Where();
    return holds;
}

bool MonkeyTest::Settles()
{
    constexpr Platform::Millis A_MINUTE = 60'000;
    Pass(HeldHttp::MOST_HELD + A_MINUTE);
    // A fight that plays on by itself may have asked for its results only a moment ago.
    constexpr int MOST_WAITS = 10;
    for (int wait = 0; wait < MOST_WAITS && _network->IsHolding(); ++wait)
        Pass(HeldHttp::MOST_HELD);
    if (!IsClean())
        return false;
    if (Platform::Application::Current().HasExited())
        Open();
    // The start-up waits under its loading window for the player to sign in, when the kept sign-in will not do.
    if (!Shows("LoadingWindow") || Shows("SignInPage"))
        return true;
    Shot("monkey-loading");
    ADD_FAILURE() << "A loading window is still up a minute after every reply has arrived.\n" << Where();
    return false;
}

bool MonkeyTest::FindsWayHome()
{
    // A player who has no character yet has no home to go to.
    if (!AccountManager::Instance().Account() || !ScreenManager::Instance().CurrentScene())
        return true;
    constexpr int MOST_STEPS = 12;
    for (int step = 0; !IsHome(); ++step) {
        if (step == MOST_STEPS) {
            Shot("monkey-stuck");
            ADD_FAILURE() << "No way home within " << MOST_STEPS << " steps from " << Scene() << ".\n" << Where();
            return false;
        }
        if (!TakeWayHomeStep() || !IsClean())
            return false;
        if (_isTraced)
            std::cerr << "  on the way home: " << Scene() << std::endl;
    }
    return true;
}

bool MonkeyTest::IsHome() const
{
    if (ScreenManager::IsBetweenScreens() || WindowManager::Instance().OpenCount() > 0)
        return false;
    const auto& account = AccountManager::Instance().Account();
    const bool isJailed = account && account->Jail() && account->Jail()->IsInJail() && account->Jail()->LeaveTime();
    const IGameScreen* screen = ScreenManager::Instance().CurrentScene();
    return isJailed ? dynamic_cast<const BosswickCom::JailScreen*>(screen) != nullptr
                    : dynamic_cast<const BosswickCom::GamePlayingScreen*>(screen) != nullptr;
}

bool MonkeyTest::TakeWayHomeStep()
{
    const IGameScreen* screen = ScreenManager::Instance().CurrentScene();
    const bool isFighting = dynamic_cast<const BosswickCom::BattleScreen*>(screen) ||
                            dynamic_cast<const BosswickCom::RaidBattleScreen*>(screen);
    if (isFighting && WindowManager::Instance().OpenCount() == 0) {
        // A fight plays itself out, and its results open a window.
        constexpr Platform::Millis LONGEST_FIGHT = Platform::Millis{10} * 60'000;
        return Await([] { return WindowManager::Instance().OpenCount() > 0; }, "the end of the fight", LONGEST_FIGHT);
    }
    // The topmost window's way out first, then the screen's. A window that counts or fades in shows its own in a
    // while, as a player who waits for it sees.
    constexpr Platform::Millis PATIENCE = 10'000;
    std::optional<std::pair<Platform::Point, std::string>> wayOut;
    const Platform::Millis before = Host().Calendar();
    Host().WaitUntil([&] { return (wayOut = WayOut()).has_value(); }, PATIENCE);
    AdvanceStandIn(Host().Calendar() - before);
    std::string taken = "Escape";
    if (wayOut) {
        taken = wayOut->second;
        Host().Click(wayOut->first);
    } else {
        Host().Send(Platform::Input::KeyDown{Platform::Key::Escape});
    }
    if (_isTraced)
        std::cerr << "  way home: " << taken << std::endl;
    constexpr Platform::Millis SETTLING = 20'000;
    if (!Await([] { return !Shows("LoadingWindow"); }, "the end of loading", HeldHttp::MOST_HELD + SETTLING))
        return false;
    // A window that fades out, or a screen that has just come, takes a moment.
    Pass(1000);
    return true;
}

std::optional<std::pair<Platform::Point, std::string>> MonkeyTest::WayOut()
{
    static const std::set<std::string_view> WAYS_OUT{"closeBtn", "cancelBtn", "continueBtn", "claimBtn",
                                                     "goBtn",    "BackArrow", "fleeBtn"};
    // A button is the named part itself, one inside it, or one that wraps it.
    const auto isWayOut = [](const Platform::DisplayObject* object) {
        const auto* button = dynamic_cast<const Platform::Sprite*>(object);
        const auto parts = button ? button->Children() : std::vector<Platform::Ref<Platform::DisplayObject>>();
        const bool wraps =
            std::any_of(parts.begin(), parts.end(), [](const auto& part) { return WAYS_OUT.contains(part->Name()); });
        for (; object && !wraps; object = object->Parent()) {
            if (WAYS_OUT.contains(object->Name()) || WAYS_OUT.contains(object->ClassName()))
                return true;
        }
        return wraps;
    };
    for (const Platform::DisplayObject* object : Platform::StageView().Answering()) {
        if (const auto point = isWayOut(object) ? Platform::StageView::Reach(*object) : std::nullopt)
            return std::pair(*point, object->ClassName() + " " + object->Name());
    }
    return std::nullopt;
}

std::string MonkeyTest::Scene()
{
    const auto* screen = dynamic_cast<const Platform::DisplayObject*>(ScreenManager::Instance().CurrentScene());
    std::string scene = screen ? screen->ClassName() : "no screen";
    const auto& account = AccountManager::Instance().Account();
    if (account && account->Jail() && account->Jail()->IsInJail())
        scene += " in jail";
    for (const Platform::Value& shown : Platform::StageView().Describe()) {
        const std::string name = shown["class"].ToText();
        if (name.ends_with("Window"))
            scene += " under " + name;
    }
    return scene;
}

std::string MonkeyTest::Where() const
{
    const auto [seed, isMobile] = GetParam();
    std::ostringstream where;
    where << "Seed " << seed << " in the " << ModeOf(isMobile) << " mode, at input " << _input << " (" << _lastInput
          << "), in run " << _runs << ". To replay it:\n  BOSSWICK_MONKEY_SEEDS=" << seed
          << " BOSSWICK_MONKEY_MODES=" << ModeOf(isMobile) << " BOSSWICK_MONKEY_INPUTS=" << InputsPerSeed()
          << " BOSSWICK_MONKEY_TRACE=1 bosswick-tests --gtest_filter='Monkey/MonkeyTest.*'";
    return where.str();
}

TEST_P(MonkeyTest, FindsNoCrashLeakUncaughtErrorOrStuckState)
{
    Play();
}

std::string NameOf(const testing::TestParamInfo<Stretch>& stretch)
{
    return ModeOf(stretch.param.isMobile) + "_" + std::to_string(stretch.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyTest, testing::ValuesIn(Stretches()), NameOf);

} // namespace
