#pragma once

#include "../Shell/TownFixture.h"
#include "SpoilingHttp.h"
#include "tests/Support/ScriptedPage.h"

#include "standin/Store/Account.h"

#include <functional>

namespace Tests {

struct FaultsTest;

/// A script that the game requests, and what it tells the error script when the reply goes wrong. An empty label
/// names no report: the row then checks only that the player can go on.
struct FaultRow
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
    /// Where the player goes back to after a fault, to ask again; when it is empty, either screen after start-up.
    std::string_view home = "GamePlayingScreen";
};

void PrintTo(const FaultRow& row, std::ostream* out);
/// The test's name for a row: the script's letters and digits.
std::string FaultRowName(const testing::TestParamInfo<FaultRow>& row);

/// Each script that the game requests, through each way in which its reply can go wrong: the game stays up, reports
/// what its label says without a secret, closes its loading window, and succeeds once the server answers well. The
/// rows are in the files beside this one, by where the player meets the script.
struct FaultsTest : TownFixture, testing::WithParamInterface<FaultRow>
{
    FaultsTest();
    ~FaultsTest() override { EndRun(); }

    using RunTest::ClickOn;
    using RunTest::Host;
    using RunTest::Shows;
    using StandInRunTest::Address;
    using StandInRunTest::AdvanceStandIn;
    using StandInRunTest::StandInNow;
    using TownFixture::ChangeStats;
    using TownFixture::Enter;
    using TownFixture::SeeEveryNote;
    using TownFixture::ShowMain;
    using TownFixture::StartAgain;

    /// So that every purchase of a row, good and spoiled, is paid for.
    void MakeRichOnTheServer();
    /// Changes the player's saved game on the stand-in, which reads it afresh for each request.
    void ChangeOnTheServer(const std::function<void(StandIn::Account&)>& change);
    /// The player's stamina back in full on the server, and the game knows it.
    void Rest();
    /// Lets the fight on the screen run to its end, where it asks for its results; its fighters on that side are a
    /// blow from death.
    void FightToTheEnd(bool isWon);
    /// The game loaded again from the stand-in, and the town shown as it is, every note seen.
    void ComeBackToTown();
    static bool HasLeftTheLoadingScreen();
    /// The server's clock stands still of itself: this moves it on to the game's, and `ahead` beyond, as a real
    /// server keeps time. It never goes back.
    void KeepServerTime(Platform::Millis ahead = 0);
    /// The real start-up, up to its first screen.
    void Launch(bool isMobile = false);
    /// The real start-up in the mobile run mode, up to the town as it is, unless the run is in that mode already.
    void LaunchOnMobile();
    /// The game started again in the web page, up to the town as it is, unless it runs there already.
    void StartInThePage();
    /// Lets every request end, even one that is never answered: it times out twice, once for each attempt.
    void Settle(Fault fault);
    /// The messages that the game has sent to the error script since the last call.
    std::vector<std::string> TakeReports();
    /// Closes what the fault has left open, and goes back to the town.
    void GoBack();
    void CheckReports(const FaultRow& row, Fault fault);
    /// Asks for one where a quantity is asked, so that the next purchase is still open, and confirms each window.
    void ConfirmAll();

    SpoilingHttp network;
    /// Whose dialogs the test answers.
    ScriptedPage page;

private:
    Platform::Millis _serverTime = Hosts::HeadlessHost::START_DATE;
    bool _isInPage = false;
};

} // namespace Tests
