#pragma once

#include "game/Objects/Cop.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// The cops that a sale ran into, with the stamina a fight costs: Attack fights them for the purrweed of the sale,
/// Flee gets away at a loss that the server decides. It has no close button.
class CopRiskWindow : public Window
{
public:
    CopRiskWindow(Ref<Cop> cop, std::uint32_t quantity);
};

} // namespace BosswickCom
