#include "FaultsFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "main/Main.h"
#include "platform/Core/Application.h"
#include "platform/Net/HttpLoader.h"
#include "standin/Rules/Tuning.h"
#include "standin/Store/Store.h"

namespace Tests {

namespace {

constexpr std::string_view REPORTED = "the game reports: ";

} // namespace

FaultsFixture::FaultsFixture()
{
    // The network must be in place and the riches saved before StartAgain, so that the game loads
    // the rich account through it.
    UseNetwork(network);
    MakeRichOnTheServer();
    StartAgain();
    CheckInToday();
    SeeEveryNote();
    ShowMainAsItIs();
    // Drops what start-up logged, so that the first TakeReports holds only what the test caused.
    TakeStandInLog();
}

void FaultsFixture::MakeRichOnTheServer()
{
    ChangeOnTheServer([](StandIn::Account& account) {
        account.goldfish = 100'000;
        account.cash = 10'000'000;
    });
}

void FaultsFixture::ChangeOnTheServer(const std::function<void(StandIn::Account&)>& change)
{
    StandIn::Store store(DataDir());
    StandIn::Account account = store.Load(std::string(PLAYER)).value();
    change(account);
    store.Save(account);
}

void FaultsFixture::Rest()
{
    ChangeOnTheServer([](StandIn::Account& account) {
        // The full value grows with the points spent on stamina: the first stamina plus 5 spent
        // points gives 5 more.
        account.stamina = StandIn::Tuning::FIRST_STAMINA + account.spentPoints.stamina;
    });
    ChangeStats({{"stamina", BosswickCom::AccountManager::Instance().Account()->Stats().MaxStamina()}});
}

void FaultsFixture::FightToTheEnd(bool isWon)
{
    ASSERT_TRUE(Host().WaitUntil(
        [] { return (Shows("BattleScreen") || Shows("RaidBattleScreen")) && !Shows("LoadingWindow"); }, 10'000));
    BosswickCom::BattleManager& battle = BosswickCom::BattleManager::Instance();
    // The side that is to lose is left with 1 health: the defenders for a win, the attackers for a
    // defeat.
    for (const Platform::Ref<BosswickCom::BattleMember>& fighter :
         isWon ? battle.DefenderSquad() : battle.AttackerSquad())
        fighter->Health(1);
    Host().WaitUntil([] { return Shows("LoadingWindow") || Shows("ResultsScreen") || Shows("JailScreen"); }, 120'000);
}

void FaultsFixture::ComeBackToTown()
{
    StartAgain();
    SeeEveryNote();
    ShowMainAsItIs();
}

void FaultsFixture::KeepServerTime(Platform::Millis ahead)
{
    const Platform::Millis time = Host().Calendar() + ahead;
    // With the server at 1000, the game at 1500 and 200 ahead, time is 1700 and the clock moves by
    // 700. A time that is not later changes nothing.
    if (time > _serverTime)
        AdvanceStandIn(time - std::exchange(_serverTime, time));
}

void FaultsFixture::Launch(bool isMobile)
{
    StartRun(isMobile);
    TheStage().AddChild(Platform::New<PurrweedBosswick::Main>());
    Host().Wait(0);
    // The button is pressed only if it shows, so this also serves a start that goes past the
    // sign-in.
    if (Shows("signInBtn"))
        ClickOn("signInBtn");
    Host().Wait(0);
}

bool FaultsFixture::HasLeftTheLoadingScreen()
{
    return Shows("GamePlayingScreen") || Shows("CharacterSelectScreen");
}

void FaultsFixture::LaunchOnMobile()
{
    if (Platform::Application::Current().IsMobile())
        return;
    Launch(true);
    ASSERT_TRUE(Host().WaitUntil([] { return Shows("GamePlayingScreen"); }, 30'000));
    SeeEveryNote();
    ShowMainAsItIs();
}

void FaultsFixture::StartInThePage()
{
    // Tests and sets the flag in one step, so a second call does nothing.
    if (std::exchange(_isInPage, true))
        return;
    StartAgain(&page);
    SeeEveryNote();
    ShowMainAsItIs();
}

void FaultsFixture::Settle(Fault fault)
{
    // Two timeouts must pass for a request without an answer; other faults need only the short
    // wait. The second wait follows in both cases.
    Host().Wait(fault == Fault::NoAnswer ? 2 * Platform::HttpLoader::TIME_OUT + 500 : 500);
    Host().Wait(1500);
}

std::vector<std::string> FaultsFixture::TakeReports()
{
    std::vector<std::string> reports;
    // Log lines without the prefix are discarded here, so a caller that needs them must take the
    // log first.
    for (const std::string& line : TakeStandInLog())
        if (line.starts_with(REPORTED))
            reports.push_back(line.substr(REPORTED.size()));
    return reports;
}

void FaultsFixture::GoBack()
{
    // Cops whose fight did not start let the player go only by fleeing.
    if (Shows("fleeBtn")) {
        ClickOn("fleeBtn");
        Host().Wait(600);
    }
    ContinueFromTheResults();
    // The limit of four keeps a window that will not close from hanging the test.
    for (int closed = 0; closed < 4 && Shows("closeBtn"); ++closed) {
        ClickOn("closeBtn");
        Host().Wait(600);
    }
    if (!Shows("GamePlayingScreen") && Shows("BackArrow")) {
        ClickOn("BackArrow");
        Host().Wait(1500);
    }
}

void FaultsFixture::ContinueFromTheResults()
{
    // The results count up before Continue shows, and each level gained opens its windows over them.
    for (int waited = 0; waited < 20 && Shows("ResultsScreen") && !Shows("continueBtn"); ++waited) {
        Host().Wait(1000);
        if (Shows("closeBtn"))
            ClickOn("closeBtn");
    }
    if (Shows("continueBtn")) {
        ClickOn("continueBtn");
        Host().Wait(1500);
    }
}

bool FaultsFixture::IsHome(const FaultRow& row)
{
    return row.home.empty() ? HasLeftTheLoadingScreen() : Shows(row.home);
}

void FaultsFixture::ExpectStartUpToGoOn()
{
    // Covers the countdown before start-up asks again; the loop below then polls each second for
    // up to one more timeout.
    Host().Wait(16'000);
    // A retry that went out while the replies were still spoiled first times out.
    for (Platform::Millis waited = 0; waited < Platform::HttpLoader::TIME_OUT && !HasLeftTheLoadingScreen();
         waited += 1000)
        Host().Wait(1000);
    EXPECT_TRUE(HasLeftTheLoadingScreen()) << "Start-up is stuck.";
}

void FaultsFixture::ExpectNoSecretIn(const std::vector<std::string>& reports)
{
    for (const std::string& report : reports)
        for (const std::string& secret : network.Secrets())
            EXPECT_EQ(report.find(secret), std::string::npos) << "A report shows a token: " << report;
}

void FaultsFixture::ConfirmAll()
{
    for (int asked = 0; asked < 3 && Shows("confirmBtn"); ++asked) {
        if (Shows("qtyInputTf")) {
            ClickOn("qtyInputTf");
            // Selecting everything first makes the typed 1 replace the quantity instead of joining
            // it.
            Host().Send(Platform::Input::KeyDown{Platform::Key::SelectAll});
            Host().Send(Platform::Input::Text{"1"});
        }
        ClickOn("confirmBtn");
    }
}

} // namespace Tests
