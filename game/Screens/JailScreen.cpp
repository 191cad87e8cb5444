#include "game/Screens/JailScreen.h"

namespace BosswickCom {

JailScreen::JailScreen() {}

void JailScreen::unload()
{
    GameScreen::unload();
}

} // namespace BosswickCom
