#include "FaultsTest.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "main/Main.h"
#include "platform/Core/Application.h"
#include "platform/Net/HttpLoader.h"
#include "standin/Rules/Tuning.h"
#include "standin/Store/Store.h"

namespace Tests {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr std::string_view REPORTED = "the game reports: ";

constexpr Fault ALL_FAULTS[] = {Fault::Refused, Fault::NoAnswer, Fault::ServerError, Fault::EmptyBody,
                                Fault::NotJson, Fault::CutOff,   Fault::EmptyObject, Fault::WrongTypes};

std::string_view LabelOf(const FaultRow& row, Fault fault)
{
    switch (fault) {
    case Fault::EmptyObject: return row.empty;
    case Fault::WrongTypes: return row.mistyped;
    default: return row.failed;
    }
}

} // namespace

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.script;
}

std::string FaultRowName(const testing::TestParamInfo<FaultRow>& row)
{
    std::string name;
    for (const char c : row.param.script)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

FaultsTest::FaultsTest()
{
    UseNetwork(network);
    MakeRichOnTheServer();
    StartAgain();
    CheckInToday();
    SeeEveryNote();
    ShowMainAsItIs();
    TakeStandInLog();
}

void FaultsTest::MakeRichOnTheServer()
{
    ChangeOnTheServer([](StandIn::Account& account) {
        account.goldfish = 100'000;
        account.cash = 10'000'000;
    });
}

void FaultsTest::ChangeOnTheServer(const std::function<void(StandIn::Account&)>& change)
{
    StandIn::Store store(DataDir());
    StandIn::Account account = store.Load(std::string(PLAYER)).value();
    change(account);
    store.Save(account);
}

void FaultsTest::Rest()
{
    ChangeOnTheServer([](StandIn::Account& account) {
        account.stamina = StandIn::Tuning::FIRST_STAMINA + account.spentPoints.stamina;
    });
    ChangeStats({{"stamina", BosswickCom::AccountManager::Instance().Account()->Stats().MaxStamina()}});
}

void FaultsTest::FightToTheEnd(bool isWon)
{
    ASSERT_TRUE(Host().WaitUntil(
        [] { return (Shows("BattleScreen") || Shows("RaidBattleScreen")) && !Shows("LoadingWindow"); }, 10'000));
    BosswickCom::BattleManager& battle = BosswickCom::BattleManager::Instance();
    for (const Platform::Ref<BosswickCom::BattleMember>& fighter :
         isWon ? battle.DefenderSquad() : battle.AttackerSquad())
        fighter->Health(1);
    Host().WaitUntil([] { return Shows("LoadingWindow") || Shows("ResultsScreen") || Shows("JailScreen"); }, 120'000);
}

void FaultsTest::ComeBackToTown()
{
    StartAgain();
    SeeEveryNote();
    ShowMainAsItIs();
}

void FaultsTest::KeepServerTime(Platform::Millis ahead)
{
    const Platform::Millis time = Host().Calendar() + ahead;
    if (time > _serverTime)
        AdvanceStandIn(time - std::exchange(_serverTime, time));
}

void FaultsTest::Launch(bool isMobile)
{
    StartRun(isMobile);
    TheStage().AddChild(Platform::New<PurrweedBosswick::Main>());
    Host().Wait(0);
    if (Shows("signInBtn"))
        ClickOn("signInBtn");
    Host().Wait(0);
}

bool FaultsTest::HasLeftTheLoadingScreen()
{
    return Shows("GamePlayingScreen") || Shows("CharacterSelectScreen");
}

void FaultsTest::LaunchOnMobile()
{
    if (Platform::Application::Current().IsMobile())
        return;
    Launch(true);
    ASSERT_TRUE(Host().WaitUntil([] { return Shows("GamePlayingScreen"); }, 30'000));
    SeeEveryNote();
    ShowMainAsItIs();
}

void FaultsTest::StartInThePage()
{
    if (std::exchange(_isInPage, true))
        return;
    StartAgain(&page);
    SeeEveryNote();
    ShowMainAsItIs();
}

void FaultsTest::Settle(Fault fault)
{
    Host().Wait(fault == Fault::NoAnswer ? 2 * Platform::HttpLoader::TIME_OUT + 500 : 500);
    Host().Wait(1500);
}

std::vector<std::string> FaultsTest::TakeReports()
{
    std::vector<std::string> reports;
    for (const std::string& line : TakeStandInLog())
        if (line.starts_with(REPORTED))
            reports.push_back(line.substr(REPORTED.size()));
    return reports;
}

void FaultsTest::GoBack()
{
    // Cops whose fight did not start let the player go only by fleeing.
    if (Shows("fleeBtn")) {
        ClickOn("fleeBtn");
        Host().Wait(600);
    }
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
    for (int closed = 0; closed < 4 && Shows("closeBtn"); ++closed) {
        ClickOn("closeBtn");
        Host().Wait(600);
    }
    if (!Shows("GamePlayingScreen") && Shows("BackArrow")) {
        ClickOn("BackArrow");
        Host().Wait(1500);
    }
}

void FaultsTest::CheckReports(const FaultRow& row, Fault fault)
{
    const std::vector<std::string> reports = TakeReports();
    if (const std::string_view label = LabelOf(row, fault); !label.empty()) {
        EXPECT_THAT(reports, ElementsAre(StartsWith(std::string(label))));
    }
    for (const std::string& report : reports)
        for (const std::string& secret : network.Secrets())
            EXPECT_EQ(report.find(secret), std::string::npos) << "A report shows a token: " << report;
}

void FaultsTest::ConfirmAll()
{
    for (int asked = 0; asked < 3 && Shows("confirmBtn"); ++asked) {
        if (Shows("qtyInputTf")) {
            ClickOn("qtyInputTf");
            Host().Send(Platform::Input::KeyDown{Platform::Key::SelectAll});
            Host().Send(Platform::Input::Text{"1"});
        }
        ClickOn("confirmBtn");
    }
}

TEST_P(FaultsTest, TheGameSurvivesEveryBadReplyAndTheNextGoodOneWorks)
{
    const FaultRow& row = GetParam();
    for (const Fault fault : ALL_FAULTS) {
        if (row.isText && (fault == Fault::EmptyObject || fault == Fault::WrongTypes))
            continue;
        SCOPED_TRACE(NameOf(fault));
        network.Spoil(std::string(row.script), fault);
        row.ask(*this);
        Settle(fault);
        EXPECT_GE(network.TakeHits(), 1) << "The game did not ask.";
        EXPECT_THAT(TakeLog(), IsEmpty()) << "An error went uncaught.";
        CheckReports(row, fault);

        network.Heal();
        if (row.isAtStartUp) {
            Host().Wait(16'000);
            // A retry that went out while the replies were still spoiled first times out.
            for (Platform::Millis waited = 0; waited < Platform::HttpLoader::TIME_OUT && !HasLeftTheLoadingScreen();
                 waited += 1000)
                Host().Wait(1000);
            EXPECT_TRUE(HasLeftTheLoadingScreen()) << "Start-up is stuck.";
        } else {
            EXPECT_FALSE(Shows("LoadingWindow")) << "The player is left waiting.";
            GoBack();
            ASSERT_TRUE(row.home.empty() ? HasLeftTheLoadingScreen() : Shows(row.home)) << "The player cannot go back.";
            row.ask(*this);
            Settle(Fault::Refused);
            EXPECT_FALSE(Shows("LoadingWindow")) << "The good reply left the player waiting.";
            EXPECT_TRUE(Shows(row.done.empty() ? "GamePlayingScreen" : row.done));
            GoBack();
            if (!Shows("GamePlayingScreen"))
                ShowMainAsItIs();
        }
        EXPECT_THAT(TakeReports(), IsEmpty()) << "The good reply was reported.";
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

} // namespace Tests
