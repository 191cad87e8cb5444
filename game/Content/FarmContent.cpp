#include "game/Content/FarmContent.h"

namespace BosswickCom {

FarmContent::FarmContent() {}

void FarmContent::RemoveAll()
{
    RemoveChildren();
}

void FarmContent::BuyAllToolsAvaliable() {}

} // namespace BosswickCom
