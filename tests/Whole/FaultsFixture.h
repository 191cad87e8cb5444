#pragma once

#include "../Shell/TownFixture.h"
#include "FaultRows.h"
#include "SpoilingHttp.h"
#include "tests/Support/ScriptedPage.h"

#include "standin/Store/Account.h"

#include <functional>

namespace Tests {

/// The town of a rich player, on a network that spoils the replies to one script, and what the tables of faults do
/// in it: the rows' ways to the scripts, and the ways back.
struct FaultsFixture : TownFixture
{
    FaultsFixture();
    ~FaultsFixture() override { EndRun(); }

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
    /// Waits for the results window's count, and its Continue, which changes the screen.
    void ContinueFromTheResults();
    /// Whether the player is where the row's script is asked from again.
    static bool IsHome(const FaultRow& row);
    /// After the replies are good again, start-up gets the player into the game; it asks again by itself.
    void ExpectStartUpToGoOn();
    void ExpectNoSecretIn(const std::vector<std::string>& reports);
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
