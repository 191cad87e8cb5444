#pragma once

#include "game/Content/PurchaseContent.h"
#include "game/Objects/EmpireItem.h"
#include "game/Windows/ConfirmWindow.h"

#include <map>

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
    /// The levels of that holding that purchases still out have bought.
    std::uint32_t LevelsOut(const std::string& id) const;

    /// What the purchases still out have spent and bought, which the account and the holdings do not show yet: a
    /// purchase made meanwhile is offered only the rest.
    std::uint64_t _goldfishOut = 0;
    std::map<std::string, std::uint32_t> _levelsOut;
};

} // namespace BosswickCom
