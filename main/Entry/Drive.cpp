#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "hosts/Headless/Driver.h"
#include "hosts/Native/CommandLine.h"
#include "main/BuildSettings.h"
#include "main/GameAssets.h"
#include "main/Main.h"
#include "platform/Display/Stage.h"
#include "standin/Server.h"

#include <fstream>
#include <iostream>
#include <random>

int main(int argc, char** argv)
{
    using namespace Hosts;
    return RunDriver(argc, argv, [](const DriverFlags& flags) {
        std::ifstream file(flags.script);
        if (!flags.script.empty() && !file)
            throw Platform::Error("Could not read " + flags.script + ".");

        // The game module is loaded: its assets are compiled into the program, and its code is linked in.
        HeadlessHost host({GameAssets(), flags.seed, flags.isMobile, flags.dataDir});
        const std::string server = ChosenServer(flags, PurrweedBosswick::BuildSettings::SERVER);
        std::optional<StandIn::Server> standIn;
        if (server.empty()) {
            standIn.emplace(StandIn::Settings{.dataDir = host.DataDir(),
                                              .clock = [&] { return host.Calendar() / 1000; },
                                              .random = std::mt19937_64(flags.seed)});
        }
        SetAddresses(flags, standIn ? standIn->Address() : server);

        // Then it is shown: the stage beats at the module's frame rate, and holds the game's main sprite.
        Platform::Stage::Current().AddChild(Platform::New<PurrweedBosswick::Main>());
        Driver driver(host, TidbitEngine::ScreenManager::IsBetweenScreens);
        return driver.Play(flags.script.empty() ? std::cin : file, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
