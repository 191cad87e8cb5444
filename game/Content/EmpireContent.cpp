#include "game/Content/EmpireContent.h"

namespace BosswickCom {

EmpireContent::EmpireContent() {}

void EmpireContent::RemoveAll()
{
    RemoveChildren();
}

} // namespace BosswickCom
