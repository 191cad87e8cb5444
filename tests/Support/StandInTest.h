#pragma once

#include "hosts/Headless/TemporaryFolder.h"
#include "hosts/Native/CurlHttp.h"
#include "standin/Server.h"
#include "standin/Store/Account.h"
#include "tests/Support/TimeZone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>

namespace Tests {

/// The base of tests that talk to a stand-in over HTTP, as one player. Its clock moves only when it is told to.
class StandInTest : public testing::Test
{
protected:
    using Json = nlohmann::json;
    using Parameters = std::map<std::string, std::string>;

    /// The player's id on the social network.
    static constexpr const char* PLAYER = "100001";
    static constexpr const char* FRIENDS = "1003,1002,1001,777";

    StandInTest() { Restart(); }
    /// Fails the test if the server logged a line that it did not take.
    ~StandInTest() override;

    void Restart();
    void Stop() { _server.reset(); }
    void Wait(StandIn::Time seconds) { _now += seconds; }
    StandIn::Time Now() const { return _now; }
    std::string Address() const { return _server->Address(); }
    const std::filesystem::path& DataDir() const { return _folder.Path(); }
    std::vector<std::string> TakeLog();

    Platform::HttpReply Fetch(const Platform::HttpRequest& request);
    Platform::HttpReply Send(const std::string& script, const Parameters& parameters);

    /// With the player's id and token.
    Parameters Signed(Parameters parameters = {}) const;
    /// Sends those, and raises an error unless the script answers in JSON with 200.
    Json Ask(const std::string& script, const Parameters& parameters = {});

    /// A request to the social network or the store, with the social token unless it has one or that is empty.
    Platform::HttpReply NetworkReply(const std::string& method, const std::string& path, Parameters parameters = {});
    /// The same, and raises an error unless it is answered in JSON with 200.
    Json AskNetwork(const std::string& method, const std::string& path, const Parameters& parameters = {});
    /// Signs in to the social network, granting those permissions of the usual ones; keeps the token.
    void SignInSocially(const std::string& granted = "public_profile,user_friends");
    /// Buys the pack in the pay dialog or in the store, and gives what the game then sends to the game server.
    Parameters PayOnTheWeb(const std::string& pack);
    Parameters PayInTheStore(const std::string& pack);

    /// Makes the player's account, which has this name.
    void SignUp(const std::string& name = "Tom");
    /// Changes the account behind the server's back.
    void Edit(const std::function<void(StandIn::Account&)>& edit);

    Json GameData() { return Ask("GetGameData", {{"friendsIds", FRIENDS}}); }
    std::int64_t Stat(const std::string& key) { return Ask("AccountStats").at(0).at(key); }
    /// All that the server tells of the player.
    Json Everything() { return {Ask("AccountInfo"), GameData()}; }

    std::string _token = "none";
    std::string _socialToken = "none";

private:
    TimeZone _zone{TimeZone::CENTRAL_EUROPE};
    Hosts::TemporaryFolder _folder;
    Hosts::CurlHttp _http;
    std::atomic<StandIn::Time> _now = 1'773'144'000; ///< 13:00 on 10 March 2026 in that zone.
    std::mutex _logGuard;
    std::vector<std::string> _log;
    std::optional<StandIn::Server> _server;
};

} // namespace Tests
