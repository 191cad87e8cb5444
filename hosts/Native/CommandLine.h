#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace Hosts {

struct GameFlags
{
    bool isMobile = false;
    std::string server;
    std::string social;
    std::filesystem::path dataDir; ///< Empty when not given.
};

struct DriverFlags : GameFlags
{
    std::uint64_t seed = 1;
    std::string script; ///< Empty for standard input.
};

// These read the command line and run a program with it, and give the exit code.
// A bad flag gets the usage, and an error that ends the program gets one line.

int RunGame(int argc, char** argv, const std::function<int(const GameFlags&)>& program);
int RunDriver(int argc, char** argv, const std::function<int(const DriverFlags&)>& program);

/// The game server that the flags name, or else the one built in; empty when there is neither.
std::string ChosenServer(const GameFlags& flags, std::string_view builtIn);
/// Tells the run where its servers are: the game server, and the social network where the flags say or else there.
void SetAddresses(const GameFlags& flags, const std::string& server);

/// Where a player's data lives unless the command line says otherwise.
std::filesystem::path DefaultDataDir();

} // namespace Hosts
