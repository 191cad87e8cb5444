#pragma once

#include "game/Interfaces/IRemovable.h"
#include "game/UI/BirdUI.h"
#include "game/UI/BottomButtonsUI.h"
#include "game/UI/CarsUI.h"
#include "game/UI/LeftButtonsUI.h"

namespace BosswickCom {

/// The main screen's HUD: the birds and cars behind everything, the settings button, and the two button bars, each
/// panel reading what it shows from the managers itself.
class UserInterface : public Sprite, public IRemovable
{
public:
    /// Announced after a change of the squad; the HUD then builds its squad bar anew.
    static constexpr std::string_view RESET_SQUAD_MEMBERS = "RESET_SQUAD_MEMBERS";

    UserInterface();

    /// Stops every panel's timers and listeners, its own too, and takes the panels off.
    void RemoveAll() override;

private:
    void SettingsBtn_Clicked();
    /// Where the lowest of the panels built so far ends.
    double Bottom() const;

    Ref<BirdUI> _birds;
    Ref<CarsUI> _cars;
    Ref<Clip> _settingsBtn;
    Ref<LeftButtonsUI> _leftButtons;
    Ref<BottomButtonsUI> _bottomButtons;
};

} // namespace BosswickCom
