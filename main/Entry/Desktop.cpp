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

        DesktopHost host(GameAssets(), dataDir, flags.isMobile);
        SetAddresses(flags, standIn ? standIn->Address() : server);
        Platform::Stage::Current().AddChild(Platform::New<PurrweedBosswick::Main>());
        host.RunUntilExit();
        return EXIT_SUCCESS;
    });
}
