#pragma once

#include "tests/Support/RunTest.h"

#include "hosts/Headless/TemporaryFolder.h"
#include "standin/Calendar.h"
#include "standin/Server.h"

#include <atomic>
#include <mutex>
#include <random>

namespace Tests {

/// The base of tests of a run that talks to a stand-in over HTTP, as the game does. Runs after the first start on
/// the same data folder, as the game does when it is started again.
class StandInRunTest : public RunTest
{
protected:
    StandInRunTest();
    /// Fails the test if the stand-in logged a line.
    ~StandInRunTest() override;

    /// The stand-in as at the next start of the game: on the same folder, but on another port.
    void RestartStandIn();
    /// A new run, with the stand-in and the data folder of the last, whose chance the seed sets as it sets the run's.
    void StartRun(bool isMobile = false, Platform::Page* page = nullptr, std::uint64_t seed = 1);
    /// The runs started after this talk over that network, which waits for real replies itself, instead of the
    /// machine's own.
    void UseNetwork(Platform::Http& network) { _network = &network; }
    /// The same, signed in to the social network: in one click the first time, and later with the kept sign-in.
    void SignIn(bool isMobile = false);

    /// The stand-in's clock stands still, at the start of a run, until the test moves it on.
    void AdvanceStandIn(Platform::Millis span) { _standInNow += span; }
    /// The stand-in's clock, in the seconds that its saved games keep.
    StandIn::Time StandInNow() const { return _standInNow.load() / 1000; }

    std::string Address() const { return _standIn->Address(); }
    const std::filesystem::path& DataDir() const { return _folder->Path(); }

    /// The addresses of the requests that the run has sent since the last call, without their queries.
    std::vector<std::string> TakePaths();
    /// What the stand-in has logged since the last call, such as the game's error reports.
    std::vector<std::string> TakeStandInLog();

private:
    void StartStandIn();

    std::optional<Hosts::TemporaryFolder> _folder;
    Platform::Http* _network = nullptr;
    std::atomic<Platform::Millis> _standInNow = Hosts::HeadlessHost::START_DATE;
    std::optional<StandIn::Server> _standIn;
    std::mutex _randomGuard;
    std::mt19937_64 _standInRandom; ///< So that the stand-in's chance repeats with the run.
    std::mutex _logGuard;
    std::vector<std::string> _standInLog;
};

} // namespace Tests
