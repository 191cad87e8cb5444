#include "hosts/Desktop/DesktopHost.h"
#include "hosts/Native/CommandLine.h"
#include "main/GameAssets.h"
#include "main/Main.h"
#include "platform/Display/Stage.h"
#include "standin/Server.h"

int main(int argc, char** argv)
{
    using namespace Hosts;
    return RunGame(argc, argv, [](const GameFlags& flags) {
        const std::filesystem::path dataDir = flags.dataDir.empty() ? DefaultDataDir() : flags.dataDir;
        std::optional<StandIn::Server> standIn;
        if (flags.server.empty())
            standIn.emplace(StandIn::Settings{dataDir});

        DesktopHost host(GameAssets(), dataDir, flags.isMobile);
        SetAddresses(flags, standIn ? standIn->Address() : "");
        Platform::Stage::Current().AddChild(Platform::New<PurrweedBosswick::Main>());
        host.RunUntilExit();
        return EXIT_SUCCESS;
    });
}
