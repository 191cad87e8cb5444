#include "tests/Support/StandInRunTest.h"

#include "engine/Facebook/ConnectToFacebook.h"
#include "platform/Core/Configuration.h"
#include "platform/Net/Url.h"

namespace Tests {

StandInRunTest::StandInRunTest() : _folder(std::in_place)
{
    StartStandIn();
    StartRun();
}

StandInRunTest::~StandInRunTest()
{
    // The run ends before the server it talks to. The log is checked last, without its lock, when
    // no server is left to write to it.
    EndRun();
    _standIn.reset();
    EXPECT_THAT(_standInLog, testing::IsEmpty());
}

void StandInRunTest::StartStandIn()
{
    // The old server goes before the new one opens the same folder.
    _standIn.reset();
    _standIn.emplace(StandIn::Settings{.dataDir = _folder->Path(),
                                       .clock = [this] { return _standInNow.load() / 1000; },
                                       .random =
                                           [this] {
                                               const std::scoped_lock lock(_randomGuard);
                                               return _standInRandom();
                                           },
                                       .log =
                                           [this](const std::string& line) {
                                               const std::scoped_lock lock(_logGuard);
                                               _standInLog.push_back(line);
                                           }});
}

void StandInRunTest::RestartStandIn()
{
    // A run in progress keeps the old address in its configuration; only `StartRun` writes the new
    // one.
    const std::string before = Address();
    StartStandIn();
    EXPECT_NE(Address(), before);
}

void StandInRunTest::StartRun(bool isMobile, Platform::Page* page, std::uint64_t seed)
{
    Hosts::HeadlessSettings settings{.seed = seed, .isMobile = isMobile, .dataDir = _folder->Path(), .page = page};
    if (_network) {
        settings.network = _network;
        settings.patience = {};
    }
    Restart(settings);
    // The server is already running and may draw a number at this moment, hence the lock.
    const std::scoped_lock lock(_randomGuard);
    _standInRandom.seed(seed);
    auto& configuration = Platform::Configuration::Current();
    configuration.serverAddress = Address();
    configuration.socialAddress = Address();
}

void StandInRunTest::SignIn(bool isMobile)
{
    StartRun(isMobile);
    const auto connection = TidbitEngine::New<TidbitEngine::ConnectToFacebook>(
        "2.6", "42", std::vector<std::string>{"user_friends", "public_profile"}, TheStage(), nullptr, nullptr);
    Host().Wait(0);
    // With a kept sign-in there is no button, and the click is left out.
    if (Shows("signInBtn"))
        ClickOn("signInBtn");
    Host().Wait(0);
    TakePaths();
}

std::vector<std::string> StandInRunTest::TakePaths()
{
    std::vector<std::string> paths;
    for (const auto& request : Host().TakeRequests()) {
        const std::string_view address = Platform::Url::WithoutQuery(request.url);
        // The server's address is cut off by its length, which leaves entries such as "POST
        // /social/signin".
        paths.push_back(request.method + " " + std::string(address.substr(Address().size())));
    }
    return paths;
}

std::vector<std::string> StandInRunTest::TakeStandInLog()
{
    const std::scoped_lock lock(_logGuard);
    return std::exchange(_standInLog, {});
}

} // namespace Tests
