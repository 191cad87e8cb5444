#include "game/Content/WeaponsContent.h"

namespace BosswickCom {

WeaponsContent::WeaponsContent() {}

void WeaponsContent::RemoveAll()
{
    RemoveChildren();
}

} // namespace BosswickCom
