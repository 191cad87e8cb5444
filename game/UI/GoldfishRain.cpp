#include "game/UI/GoldfishRain.h"

namespace BosswickCom {

GoldfishRain::GoldfishRain(Callback<>, std::uint32_t) {}

void GoldfishRain::RemoveAll()
{
    RemoveChildren();
}

} // namespace BosswickCom
