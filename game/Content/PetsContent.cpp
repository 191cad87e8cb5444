#include "game/Content/PetsContent.h"

namespace BosswickCom {

PetsContent::PetsContent() {}

void PetsContent::RemoveAll()
{
    RemoveChildren();
}

} // namespace BosswickCom
