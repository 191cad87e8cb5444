#pragma once

#include "game/Content/PurchaseContent.h"
#include "game/Objects/Pet.h"
#include "game/Windows/ConfirmWindow.h"

namespace BosswickCom {

/// The pets, four cards a page: equip an owned one, unlock one for goldfish, buy levels for cash.
class PetsContent : public PurchaseContent
{
public:
    PetsContent();

private:
    void AddCards(ObjectGallery& gallery) override;
    Ref<Sprite> Card(const Pet& pet);
    /// The picture and the three figures, centred across the card from `top` down.
    Sprite& AddStatistics(Sprite& card, const Pet& pet, double top);
    void AddOwnedButtons(Sprite& card, const Pet& pet);
    void AddUnlock(Sprite& card, const Pet& pet);

    void EquipPet_Clicked(Event& click);
    void AccountPet_Set();
    void AccountPet_Failed();

    void BuyPet_Clicked(Event& click);
    void PetUnlocked_Confirmed(const Payload& payload);
    void PetUnlock_Complete();
    void PetUnlock_Failed();

    void UpgradePet_Clicked(Event& click);
    void Quantity_Complete(const Payload& payload);
    void Upgrade_Complete();
    void Upgrade_Failed();
};

} // namespace BosswickCom
