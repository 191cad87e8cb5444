#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "hosts/Web/WebHost.h"
#include "main/GameAssets.h"
#include "main/Main.h"
#include "platform/Display/Stage.h"

int main()
{
    // The game module is loaded: its pictures and clips are compiled into the program, and its code is linked in.
    // The page's animation frames drive it from here on.
    Hosts::WebHost::Start(
        GameAssets(),
        [] {
            // Then it is shown: the stage beats at the module's frame rate, and holds the game's main sprite.
            Platform::Stage::Current().AddChild(Platform::New<PurrweedBosswick::Main>());
        },
        TidbitEngine::ScreenManager::IsBetweenScreens);
}
