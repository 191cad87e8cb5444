#pragma once

#include "standin/Calendar.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace StandIn {

class HttpServer;
class Page;
class Store;
struct Reply;
struct Request;

Time SystemTime();
std::uint64_t SystemRandom();
void LogToConsole(const std::string& line);

/// The functions are called on the server's thread.
struct Settings
{
    std::filesystem::path dataDir;
    std::uint16_t port = 0;        ///< 0 picks a free one.
    std::filesystem::path pageDir; ///< A built page to serve; none when empty.
    bool logsRequests = false;     ///< A line for each, with its path and status.
    std::function<Time()> clock = SystemTime;
    std::function<std::uint64_t()> random = SystemRandom;
    std::function<void(const std::string&)> log = LogToConsole;
};

/// A game server for local play. It answers on loopback, one request at a time, for as long as it lives.
class Server
{
public:
    /// Raises an error when the port is taken, the database is damaged or the page cannot be read.
    explicit Server(Settings settings);
    ~Server();

    /// Such as "http://127.0.0.1:8080".
    std::string Address() const;

private:
    Reply Answer(const Request& request);
    Reply Attempt(const Request& request);
    Reply Route(const Request& request);
    Reply RunScript(std::string_view name, const Request& request);
    Reply AskNetwork(const Request& request);

    Settings _settings;
    std::unique_ptr<Store> _store;
    std::unique_ptr<Page> _page;
    std::unique_ptr<HttpServer> _http;
};

} // namespace StandIn
