#include "../Shell/TownFixture.h"
#include "SpoilingHttp.h"

#include "main/Main.h"
#include "platform/Net/HttpLoader.h"
#include "standin/Store/Store.h"

namespace {

using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view REPORTED = "the game reports: ";

struct FaultsTest;

/// A script that the game requests, and what it tells the error script when the reply goes wrong. An empty label
/// names no report: the row then checks only that the player can go on.
struct Row
{
    std::string_view script;
    /// After a reply that does not come, a status that is not 2xx, or a body that is not JSON.
    std::string_view failed;
    /// After `{}`.
    std::string_view empty;
    /// After the good reply with values of the wrong types.
    std::string_view mistyped;
    /// From the town, with no window open, gets the game to request the script.
    void (*ask)(FaultsTest&);
    /// What shows once the good reply is in; the town when it is empty.
    std::string_view done;
    /// The reply is text; it takes only the faults that apply to text.
    bool isText = false;
    /// Start-up asks, and asks again by itself after a countdown, while the loading screen stays.
    bool isAtStartUp = false;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.script;
}

constexpr Fault ALL_FAULTS[] = {Fault::Refused, Fault::NoAnswer, Fault::ServerError, Fault::EmptyBody,
                                Fault::NotJson, Fault::CutOff,   Fault::EmptyObject, Fault::WrongTypes};

/// Each script that the game requests, through each way in which its reply can go wrong: the game stays up, reports
/// what its label says without a secret, closes its loading window, and succeeds once the server answers well.
struct FaultsTest : TownFixture, testing::WithParamInterface<Row>
{
    FaultsTest()
    {
        UseNetwork(network);
        MakeRichOnTheServer();
        StartAgain();
        CheckInToday();
        SeeEveryNote();
        ShowMainAsItIs();
        TakeStandInLog();
    }

    ~FaultsTest() override { EndRun(); }

    using RunTest::ClickOn;
    using RunTest::Host;
    using RunTest::Shows;
    using TownFixture::Enter;

    /// So that every purchase of a row, good and spoiled, is paid for.
    void MakeRichOnTheServer()
    {
        StandIn::Store store(DataDir());
        StandIn::Account account = store.Load(std::string(PLAYER)).value();
        account.goldfish = 100'000;
        account.cash = 10'000'000;
        store.Save(account);
    }

    /// The real start-up, up to its first screen.
    void Launch()
    {
        StartRun();
        TheStage().AddChild(Platform::New<PurrweedBosswick::Main>());
        Host().Wait(0);
        if (Shows("signInBtn"))
            ClickOn("signInBtn");
        Host().Wait(0);
    }

    /// Lets every request end, even one that is never answered: it times out twice, once for each attempt.
    void Settle(Fault fault)
    {
        Host().Wait(fault == Fault::NoAnswer ? 2 * Platform::HttpLoader::TIME_OUT + 500 : 500);
        Host().Wait(1500);
    }

    /// The messages that the game has sent to the error script since the last call.
    std::vector<std::string> TakeReports()
    {
        std::vector<std::string> reports;
        for (const std::string& line : TakeStandInLog())
            if (line.starts_with(REPORTED))
                reports.push_back(line.substr(REPORTED.size()));
        return reports;
    }

    std::string_view LabelOf(const Row& row, Fault fault) const
    {
        switch (fault) {
        case Fault::EmptyObject: return row.empty;
        case Fault::WrongTypes: return row.mistyped;
        default: return row.failed;
        }
    }

    /// Closes what the fault has left open, and goes back to the town.
    void GoBack()
    {
        for (int closed = 0; closed < 4 && Shows("closeBtn"); ++closed) {
            ClickOn("closeBtn");
            Host().Wait(600);
        }
        if (!Shows("GamePlayingScreen") && Shows("BackArrow")) {
            ClickOn("BackArrow");
            Host().Wait(1500);
        }
    }

    void CheckReports(const Row& row, Fault fault)
    {
        const std::vector<std::string> reports = TakeReports();
        if (const std::string_view label = LabelOf(row, fault); !label.empty()) {
            EXPECT_THAT(reports, ElementsAre(StartsWith(std::string(label))));
        }
        for (const std::string& report : reports)
            for (const std::string& secret : network.Secrets())
                EXPECT_EQ(report.find(secret), std::string::npos) << "A report shows a token: " << report;
    }

    SpoilingHttp network;
};

TEST_P(FaultsTest, TheGameSurvivesEveryBadReplyAndTheNextGoodOneWorks)
{
    const Row& row = GetParam();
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
            EXPECT_TRUE(Shows("GamePlayingScreen") || Shows("CharacterSelectScreen")) << "Start-up is stuck.";
        } else {
            EXPECT_FALSE(Shows("LoadingWindow")) << "The player is left waiting.";
            GoBack();
            ASSERT_TRUE(Shows("GamePlayingScreen")) << "The player cannot go back to the town.";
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

// How the player gets the game to ask.

void StartUp(FaultsTest& test)
{
    test.Launch();
}

void Attack(FaultsTest& test)
{
    test.Enter("BattleBtn", "OpponentsScreen");
    test.ClickOn("ButtonTextfield");
}

void GoOnARaid(FaultsTest& test)
{
    test.Enter("RaidsBtn", "RaidsScreen");
    test.ClickOn("ButtonTextfield");
}

void RunTheGauntlet(FaultsTest& test)
{
    test.Enter("GuantletBtn", "GuantletScreen");
    test.ClickOn("ButtonTextfield");
}

/// Asks for one where a quantity is asked, so that the next purchase is still open, and confirms each window.
void ConfirmAll(FaultsTest& test)
{
    for (int asked = 0; asked < 3 && test.Shows("confirmBtn"); ++asked) {
        if (test.Shows("qtyInputTf")) {
            test.ClickOn("qtyInputTf");
            test.Host().Send(Platform::Input::KeyDown{Platform::Key::SelectAll});
            test.Host().Send(Platform::Input::Text{"1"});
        }
        test.ClickOn("confirmBtn");
    }
}

void BuyRaidAttempts(FaultsTest& test)
{
    test.Enter("RaidsBtn", "RaidsScreen");
    test.ClickOn("BuyBtnGoldfish");
    ConfirmAll(test);
}

void BuyGauntletAttempts(FaultsTest& test)
{
    test.Enter("GuantletBtn", "GuantletScreen");
    test.ClickOn("BuyBtnGoldfish");
    ConfirmAll(test);
}

void RaiseAHolding(FaultsTest& test)
{
    test.Enter("EmpireBtn", "EmpireScreen");
    test.ClickOn("BuyBtnGoldfish");
    ConfirmAll(test);
}

const Row ROWS[] = {
    {"LocaleXML/en.xml", "", "", "", StartUp, "", true, true},
    {"GetGameData.php", "", "GameData_Complete: ", "GameData_Complete: ", StartUp, "", false, true},
    {"AccountInfo.php", "AccountManager.AccountInfo_Failed: ", "", "AccountInfo_Complete: ", StartUp, "", false, true},
    {"SelectBattleData.php", "", "", "BattleData_Complete: ", Attack, "BattleScreen"},
    {"SelectRaidWaves.php", "RaidsManager.RaidWaves_Failed: ", "", "RaidWaves_Complete: ", GoOnARaid,
     "RaidBattleScreen"},
    {"SelectGauntletBattleData.php", "GauntletBattleInfo_Failed: ", "", "GauntletBattleInfo_Complete: ", RunTheGauntlet,
     "BattleScreen"},
    {"AddRaidAttempts.php", "RaidsManager.AddRaidAttempts_Failed: ", "RaidsManager.AddRaidAttempts_Failed: ",
     "RaidsManager.AddRaidAttempts_Failed: ", BuyRaidAttempts, "RaidsScreen"},
    {"AddGauntletAttempts.php",
     "GuantletManager.AddGuantletAttempts_Failed: ", "GuantletManager.AddGuantletAttempts_Failed: ",
     "GuantletManager.AddGuantletAttempts_Failed: ", BuyGauntletAttempts, "GuantletScreen"},
    {"UpdateAccountPerks.php", "MiniGamesManager.MiniGameAddAttempts_Failed: ", "",
     "MiniGamesManager.MiniGameAddAttempts_Failed: ", RaiseAHolding, "EmpireScreen"},
};

INSTANTIATE_TEST_SUITE_P(EachScript, FaultsTest, testing::ValuesIn(ROWS), [](const testing::TestParamInfo<Row>& row) {
    std::string name;
    for (const char c : row.param.script)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

} // namespace
