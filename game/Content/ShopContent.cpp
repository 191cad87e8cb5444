#include "game/Content/ShopContent.h"

namespace BosswickCom {

ShopContent::ShopContent() {}

void ShopContent::RemoveAll()
{
    RemoveChildren();
}

} // namespace BosswickCom
