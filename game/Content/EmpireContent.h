#pragma once

#include "game/Content/PurchaseContent.h"
#include "game/Objects/EmpireItem.h"
#include "game/Windows/ConfirmWindow.h"

namespace BosswickCom {

/// The holdings of the empire, four cards, each raised by levels bought for goldfish. A purchase shows no loading
/// window; each reply builds the cards again.
class EmpireContent : public PurchaseContent
{
public:
    EmpireContent();

private:
    void AddCards(ObjectGallery& gallery) override;
    Ref<Sprite> Card(const EmpireItem& holding);

    void BuyBtn_Clicked(Event& click);
    void Quantity_Complete(const Payload& payload);
    void Confirm_Upgrade(const Payload& payload);
    void Update_Complete();
};

} // namespace BosswickCom
