/*
 * Centres a lock and then a label on the card's bounds, and returns only the lock.
 */
#include "game/UI/CardLock.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "game/UI/Look.h"

namespace BosswickCom {

Ref<Clip> LockCard(Sprite& card, const TextAsset& label)
{
    const Rect area = card.OwnBounds();
    Ref<Clip> lock = card.AddChild(Clip::Create("Lock"));
    CenterIn(*lock, area);

    const Ref<TextField> text = card.AddChild(New<TextField>());
    text->SetAutoSize(AutoSize::Center);
    SetLabel(*text, label);
    text->SetTakesPointer(false);
    // Fitted before it is centred, since shrinking the font changes the text's size.
    TextFieldHelper::FitTextWidth(*text, area.width);
    CenterIn(*text, area);
    return lock;
}

} // namespace BosswickCom
