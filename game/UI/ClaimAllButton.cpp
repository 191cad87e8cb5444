/*
 * Wraps the given face in a button while something can be claimed, and otherwise shows it dimmed
 * with no button. A press drops the listeners before the callback runs, so one press claims once
 * and the callback may itself call Dim.
 */
#include "game/UI/ClaimAllButton.h"

#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

namespace BosswickCom {

ClaimAllButton::ClaimAllButton(Clip& face, bool isLive, double dimmedAlpha, Callback<> onPress)
    : _face(&face), _dimmedAlpha(dimmedAlpha), _onPress(std::move(onPress))
{
    TextField& label = face.Field("tf");
    SetLabel(label, Text(Strings::CLAIM_ALL_TEXT));
    FitInBox(label);
    if (!isLive) {
        AddChild(face);
        Dim();
        return;
    }
    LightClaim(face);
    _button = AddChild(New<SpriteAsButton>(face, Listener{this, &ClaimAllButton::Pressed}));
}

void ClaimAllButton::Dim()
{
    // Null when it opened dimmed or was dimmed before; a repeated call then only dims the face
    // again.
    if (const Ref<SpriteAsButton> button = std::exchange(_button, nullptr))
        button->RemoveAllListeners();
    DimClaim(*_face, _dimmedAlpha);
}

/// Its glow stays until a claim leaves nothing to claim.
void ClaimAllButton::Pressed()
{
    _button->RemoveAllListeners();
    _face->SetHandCursor(false);
    _onPress();
}

} // namespace BosswickCom
