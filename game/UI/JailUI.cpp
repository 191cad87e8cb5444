#include "game/UI/JailUI.h"

namespace BosswickCom {

JailUI::JailUI(Callback<>) {}

void JailUI::RemoveAll()
{
    RemoveChildren();
}

} // namespace BosswickCom
