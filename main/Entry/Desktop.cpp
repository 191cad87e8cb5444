#include "hosts/Desktop/DesktopHost.h"
#include "hosts/Native/CommandLine.h"
#include "main/GameAssets.h"
#include "main/Main.h"
#include "platform/Display/Stage.h"

int main(int argc, char** argv)
{
    using namespace Hosts;
    return RunGame(argc, argv, [](const GameFlags& flags) {
        DesktopHost host(GameAssets(), flags.dataDir.empty() ? DefaultDataDir() : flags.dataDir, flags.isMobile);
        Platform::Stage::Current().AddChild(Platform::New<PurrweedBosswick::Main>());
        host.RunUntilExit();
        return EXIT_SUCCESS;
    });
}
