#include "standin/Server.h"

#include "standin/Files.h"
#include "standin/Http/HttpServer.h"
#include "standin/Page.h"
#include "standin/Scripts/Scripts.h"
#include "standin/Social/Network.h"

#include <algorithm>
#include <iostream>
#include <random>

namespace StandIn {
namespace {

constexpr std::string_view SCRIPT_FOLDER = "/php/PurrweedBosswick/";
constexpr std::string_view SCRIPT_ENDING = ".php";

Reply TextReply(std::string text)
{
    return {Status::Ok, ".txt", std::move(text)};
}

Reply ErrorReply(Status status, std::string_view text)
{
    return {status, ".json", Json{{"error", text}}.dump()};
}

Reply SiteReply(const std::string& path)
{
    const auto bytes = ReadFile("Site" + path);
    Require(bytes.has_value(), Status::Unknown, "There is no such file.");
    return {Status::Ok, std::filesystem::path(path).extension(), std::string(*bytes)};
}

/// One line of bounded length, with no control character and nothing that could be a token.
std::string FitForLog(std::string text)
{
    constexpr std::size_t LONGEST = 1000;
    const auto isHex = [](unsigned char c, bool) { return std::isxdigit(c) != 0; };
    auto run = text.begin();
    while ((run = std::search_n(run, text.end(), TOKEN_LENGTH, true, isHex)) != text.end()) {
        for (; run != text.end() && isHex(*run, true); ++run)
            *run = '*';
    }
    std::ranges::replace_if(text, IsControl, ' ');
    return text.substr(0, LONGEST);
}

} // namespace

Time SystemTime()
{
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::uint64_t SystemRandom()
{
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

void LogToConsole(const std::string& line)
{
    std::cerr << "stand-in: " + line + "\n";
}

Server::Server(Settings settings)
    : _settings(std::move(settings)), _store(std::make_unique<Store>(_settings.dataDir)),
      _page(_settings.pageDir.empty() ? nullptr : std::make_unique<Page>(_settings.pageDir)),
      _http(std::make_unique<HttpServer>(_settings.port, [this](const Request& request) { return Answer(request); }))
{}

Server::~Server() = default;

std::string Server::Address() const
{
    return _http->Address();
}

Reply Server::Answer(const Request& request)
{
    Reply reply = Attempt(request);
    if (_settings.logsRequests)
        _settings.log(
            FitForLog(request.method + " " + request.path + " " + std::to_string(static_cast<int>(reply.status))));
    return reply;
}

Reply Server::Attempt(const Request& request)
{
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        _settings.log(FitForLog(request.path + " failed: " + error.what()));
        return ErrorReply(Status::Broken, "The server failed. Nothing was changed.");
    }
}

Reply Server::Route(const Request& request)
{
    Require(request.isWhole, Status::Malformed, "The request is too long.");
    if (Social::Serves(request.path))
        return AskNetwork(request);
    Require(request.method == "GET", Status::WrongMethod, "Only GET is served.");
    std::string_view name = request.path;
    if (!name.starts_with(SCRIPT_FOLDER) || !name.ends_with(SCRIPT_ENDING)) {
        std::optional<Reply> file = _page ? _page->Find(request) : std::nullopt;
        return file ? std::move(*file) : SiteReply(request.path);
    }

    name.remove_prefix(SCRIPT_FOLDER.size());
    name.remove_suffix(SCRIPT_ENDING.size());
    return RunScript(name, request);
}

Reply Server::RunScript(std::string_view name, const Request& request)
{
    if (name == "InsertError") {
        _settings.log("the game reports: " + FitForLog(request.query.Text("msg")));
        return TextReply("");
    }
    if (name == "CheckDuplicateName")
        return TextReply(IsNameTaken(*_store, request.query.Name()) ? "1" : "0");

    Reply reply{Status::Ok, ".json"};
    _store->Transact([&] {
        reply.body = FindScript(name).Run(request.query, *_store, _settings.clock(), Dice(_settings.random)).dump();
    });
    return reply;
}

Reply Server::AskNetwork(const Request& request)
{
    try {
        Json answer;
        _store->Transact(
            [&] { answer = Social::Answer(request, *_store, _settings.clock(), Dice(_settings.random), Address()); });
        return {Status::Ok, ".json", answer.dump()};
    } catch (const Refusal& refusal) {
        return {refusal.status, ".json", Social::Refused(refusal).dump()};
    }
}

} // namespace StandIn
