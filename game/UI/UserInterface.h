#pragma once

#include "game/Interfaces/IRemovable.h"
#include "game/UI/BirdUI.h"
#include "game/UI/BottomButtonsUI.h"
#include "game/UI/CarsUI.h"
#include "game/UI/CharacterUI.h"
#include "game/UI/CurrencyUI.h"
#include "game/UI/HarvestTimeUI.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/SquadMembersUI.h"

namespace BosswickCom {

/// The main screen's HUD: the birds and cars behind everything, the settings button, the currency bar, the character
/// board, the squad bar, the harvest countdown and the two button bars, each panel reading what it shows from the
/// managers itself.
class UserInterface : public Sprite, public IRemovable
{
public:
    /// Announced after a change of the squad; the HUD then builds its squad bar anew.
    static constexpr std::string_view RESET_SQUAD_MEMBERS = "RESET_SQUAD_MEMBERS";

    UserInterface();

    /// Stops every panel's timers and listeners, its own too, and takes the panels off.
    void RemoveAll() override;

    /// Shows the tutorial's intro note, or else dims the town around the control of the first step not yet done.
    void StartTutorial();

private:
    void ResetSquadMembers();
    void SettingsBtn_Clicked();
    void TutorialIntro_Complete();
    /// The overlay of the tutorial, on top of the HUD, with its hole over the target.
    void ShowOverlay(const Rect& target);
    /// Where the control of a step of the chain lies in the HUD.
    Rect TargetOf(std::string_view control) const;
    /// Where the lowest of the panels built so far ends.
    double Bottom() const;

    Ref<BirdUI> _birds;
    Ref<CarsUI> _cars;
    Ref<Clip> _settingsBtn;
    Ref<CurrencyUI> _currency;
    Ref<CharacterUI> _character;
    Ref<SquadMembersUI> _squad;
    Ref<HarvestTimeUI> _harvest;
    Ref<LeftButtonsUI> _leftButtons;
    Ref<BottomButtonsUI> _bottomButtons;
};

} // namespace BosswickCom
