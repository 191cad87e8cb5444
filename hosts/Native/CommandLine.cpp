/*
 * Turns the command line into flags, runs a program with them and makes the outcome an exit code.
 * RunGame and RunDriver each tie their flags to a CLI11 parser and leave parsing, running and
 * error reports to Run. The other functions work out the server addresses and the data folder from
 * the flags and the environment.
 */
#include "hosts/Native/CommandLine.h"

#include "platform/Core/Configuration.h"
#include "platform/Net/Url.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Hosts {
namespace {

constexpr int BAD_USAGE = 2;

void AddGameFlags(CLI::App& app, GameFlags& flags)
{
    const auto isAllowed = [](const std::string& url) {
        return Platform::Url::IsAllowed(url) ? "" : "must be HTTPS, or plain HTTP to this machine";
    };
    // CLI11 keeps references to these fields and fills them while parsing, so the flags must
    // outlive the parse. A flag that is not given keeps its default.
    app.add_flag("--mobile", flags.isMobile, "Run as on a mobile device");
    app.add_option("--server", flags.server, "The game server's address")->type_name("URL")->check(isAllowed);
    app.add_option("--social", flags.social, "The social network's address")->type_name("URL")->check(isAllowed);
    app.add_option("--data-dir", flags.dataDir, "Where settings and the saved game are kept")->type_name("DIR");
}

int Run(CLI::App& app, int argc, char** argv, const std::function<int()>& program)
{
    // The handlers must stay in this order: CallForHelp is itself a ParseError, and that is a
    // std::exception. The program runs inside the try as well, so a standard exception that leaves
    // it ends as EXIT_FAILURE.
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        std::cerr << app.get_name() << ": " << error.what() << "\n\n" << app.help();
        return BAD_USAGE;
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int RunGame(int argc, char** argv, const std::function<int(const GameFlags&)>& program)
{
    GameFlags flags;
    CLI::App app("Purrweed Bosswick, a game about gangster cats.", "bosswick");
    AddGameFlags(app, flags);
    return Run(app, argc, argv, [&] { return program(flags); });
}

int RunDriver(int argc, char** argv, const std::function<int(const DriverFlags&)>& program)
{
    DriverFlags flags;
    CLI::App app("Plays Purrweed Bosswick from a script, without a window and on a virtual clock.", "bosswick-drive");
    AddGameFlags(app, flags);
    app.add_option("--seed", flags.seed, "The same seed repeats a run exactly")->type_name("N");
    app.add_option("SCRIPT", flags.script, "One command a line; standard input if none")->check(CLI::ExistingFile);
    return Run(app, argc, argv, [&] { return program(flags); });
}

std::string ChosenServer(const GameFlags& flags, std::string_view builtIn)
{
    return flags.server.empty() ? std::string(builtIn) : flags.server;
}

void SetAddresses(const GameFlags& flags, const std::string& server)
{
    const auto withoutSlash = [](std::string address) {
        // Takes off every slash at the end, so that "host/game//" becomes "host/game".
        while (address.ends_with('/'))
            address.pop_back();
        return address;
    };
    auto& configuration = Platform::Configuration::Current();
    configuration.serverAddress = withoutSlash(server);
    configuration.socialAddress = flags.social.empty() ? configuration.serverAddress : withoutSlash(flags.social);
}

std::filesystem::path DefaultDataDir()
{
    // An unset variable comes from getenv as null, from which no path may be made.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    // A relative XDG_DATA_HOME is passed over like an unset one. With /data the result is
    // /data/purrweed-bosswick; without it, a HOME of /home/cat gives
    // /home/cat/.local/share/purrweed-bosswick.
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "purrweed-bosswick";
}

} // namespace Hosts
