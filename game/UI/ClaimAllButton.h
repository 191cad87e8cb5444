#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Namespace.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The button of a window that claims everything at once, with "ClaimAllText" on its face. It has three looks:
/// live (lit, and answers one press), pressed (still lit, but answers no more for the life of its window, also when
/// the claim fails) and dimmed (nothing was claimable at opening, or a claim has left nothing).
///
///     _claimAll = _panel->AddChild(New<ClaimAllButton>(_panel->Child<Clip>("claimAllBtn"), isClaimable, 0.5,
///                                                      Callback<>{this, &MailWindow::ClaimAll_Clicked}));
class ClaimAllButton : public Sprite
{
public:
    /// Takes the face into itself where it lies, so it is to be added at the origin of the face's parent.
    ClaimAllButton(Clip& face, bool isLive, double dimmedAlpha, Callback<> onPress);

    /// Once a claim has left nothing to claim.
    void Dim();

private:
    void Pressed();

    Ref<Clip> _face;
    Ref<SpriteAsButton> _button; ///< Only while it is live.
    double _dimmedAlpha;
    Callback<> _onPress;
};

} // namespace BosswickCom
