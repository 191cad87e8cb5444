#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Objects/PotionItem.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// Sells stamina potions for goldfish. The fights that need more stamina open it too, and look again at the next
/// press of their button.
class StaminaShopWindow : public Window
{
public:
    StaminaShopWindow();

private:
    void SetupGallery();
    Ref<Sprite> PotionCard(const PotionItem& potion);

    void BuyBtn_Clicked(Event& event);
    void Confirm_Complete(const Payload& payload);
    /// Bound to no window: the stamina is the player's even when the shop has gone.
    JsonCallback BuyPotion_Complete() const;
    FailureCallback BuyPotion_Failed() const;
    void HelpBtn_Clicked();

    Ref<Clip> _panel;
    Ref<ObjectGallery> _gallery;
    Ref<SpriteAsButton> _help;
    Ref<LoadingWindow> _loading; ///< While a purchase is out.
};

} // namespace BosswickCom
