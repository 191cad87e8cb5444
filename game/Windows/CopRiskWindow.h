#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Objects/Cop.h"
#include "game/Windows/LoadingWindow.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// The cops that a sale ran into, with the stamina a fight costs: Attack fights them for the purrweed of the sale,
/// Flee gets away at a loss that the server decides. It has no close button.
class CopRiskWindow : public Window
{
public:
    CopRiskWindow(Ref<Cop> cop, std::uint32_t quantity);

    void Remove() override;

private:
    /// The cop's picture in its box, its name under it, and the three figures of the fight under that.
    void ShowCop();

    void Attack_Clicked();
    /// Bound to no window: a fight that nobody is left to show is given up, so that leaving the game jails nobody.
    Callback<> CopBattleData_Complete();
    void CopBattleData_Failed();
    void Flee_Clicked();
    /// Bound to no window: the losses are the player's even when the window has gone.
    JsonCallback FleeFromCops_Complete();
    FailureCallback FleeFromCops_Failed();
    void HelpBtn_Clicked();

    Ref<Cop> _cop;
    std::uint32_t _quantity;
    Ref<Clip> _panel;
    Ref<SpriteAsButton> _attack;
    Ref<SpriteAsButton> _flee;
    Ref<LoadingWindow> _loading; ///< While the fight or the flight is asked for.
};

} // namespace BosswickCom
