/*
 * Reads the command line into settings, starts the server and keeps it up until SIGINT or SIGTERM
 * arrives. Errors in the command line are dealt with where it is parsed; other exceptions reach
 * `main`, which prints their text and returns EXIT_FAILURE.
 */
#include "standin/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

void ServeUntilStopped(const StandIn::Settings& settings)
{
    // Blocked before the server's thread starts, so that they reach nobody but `sigwait`.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const StandIn::Server server(settings);
    // Flushed at once, because output to a pipe is buffered and a program waiting there for the
    // address would not get it.
    std::cout << server.Address() << '\n' << std::flush;
    int stop = 0;
    // The server lives as long as this wait: leaving the function destroys it.
    sigwait(&stops, &stop);
}

/// 2 for a bad command line, or 0 once a signal has stopped the server.
int ParseAndServe(int argc, char** argv)
{
    constexpr int BAD_USAGE = 2;
    StandIn::Settings settings;
    CLI::App app("A Purrweed Bosswick server for local play. Its first line is its address.", "bosswick-standin");
    app.add_option("--port", settings.port, "The port on loopback; 0 picks a free one")->type_name("N");
    app.add_option("--data-dir", settings.dataDir, "Where the accounts are kept")->type_name("DIR")->required();
    app.add_option("--page", settings.pageDir, "A built web page to serve, such as build/web/bin")->type_name("DIR");
    app.add_flag("--log-requests", settings.logsRequests, "Writes a line for each request: its path and status");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 raises `--help` as a ParseError as well. `exit` prints the fitting text and
        // returns 0 for help, which must not turn into BAD_USAGE.
        return app.exit(error) == 0 ? EXIT_SUCCESS : BAD_USAGE;
    }
    ServeUntilStopped(settings);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return ParseAndServe(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "bosswick-standin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
