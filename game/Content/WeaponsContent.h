#pragma once

#include "engine/Net/BaseWebRequest.h"
#include "game/Content/PurchaseContent.h"
#include "game/Objects/WeaponObject.h"
#include "game/Windows/ConfirmWindow.h"

namespace BosswickCom {

/// The weapons, six cards a page, each bought for cash in numbers.
class WeaponsContent : public PurchaseContent
{
public:
    WeaponsContent();

private:
    void AddCards(ObjectGallery& gallery) override;
    Ref<Sprite> Card(const WeaponObject& weapon);

    void BuyBtn_Clicked(Event& click);
    void Quantity_Complete(const Payload& payload);
    /// Bound to no panel: what the player bought is theirs even when the screen has gone.
    JsonCallback BuyWeapon_Complete();
    FailureCallback BuyWeapon_Failed();
    void Purchase_Ended(bool isApplied);
};

} // namespace BosswickCom
