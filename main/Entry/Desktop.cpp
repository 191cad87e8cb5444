#include "hosts/Desktop/DesktopHost.h"
#include "hosts/Native/CommandLine.h"
#include "main/BuildSettings.h"
#include "main/GameAssets.h"
#include "main/Main.h"
#include "platform/Display/Stage.h"
#include "standin/Server.h"

int main(int argc, char** argv)
{
    using namespace Hosts;
    return RunGame(argc, argv, [](const GameFlags& flags) {
        const std::filesystem::path dataDir = flags.dataDir.empty() ? DefaultDataDir() : flags.dataDir;
        const std::string server = ChosenServer(flags, PurrweedBosswick::BuildSettings::SERVER);
        std::optional<StandIn::Server> standIn;
        if (server.empty())
            standIn.emplace(StandIn::Settings{dataDir});

        // The game module is loaded: its assets are compiled into the program, and its code is linked in.
        DesktopHost host(GameAssets(), dataDir, flags.isMobile);
        SetAddresses(flags, standIn ? standIn->Address() : server);
        // Then it is shown: the stage beats at the module's frame rate, and holds the game's main sprite.
        Platform::Stage::Current().AddChild(Platform::New<PurrweedBosswick::Main>());
        host.RunUntilExit();
        return EXIT_SUCCESS;
    });
}
