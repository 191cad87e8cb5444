#include "game/Content/SellPurrweedContent.h"

namespace BosswickCom {

SellPurrweedContent::SellPurrweedContent() {}

void SellPurrweedContent::RemoveAll()
{
    RemoveChildren();
}

void SellPurrweedContent::SetupWorld() {}

void SellPurrweedContent::MapPin_Clicked(Event&) {}

} // namespace BosswickCom
