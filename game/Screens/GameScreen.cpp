/*
 * Makes a new screen the window container if asked, and at unload removes its windows before its
 * children.
 */
#include "game/Screens/GameScreen.h"

#include "game/Windows/WindowManager.h"

namespace BosswickCom {

GameScreen::GameScreen(Windows windows)
{
    if (windows == Windows::OnThis)
        WindowManager::Instance().SetContainer(*this);
}

void GameScreen::unload()
{
    WindowManager::Instance().RemoveWindowsIn(*this);
    RemoveChildren();
}

} // namespace BosswickCom
