#pragma once

#include "game/Content/GalleryContent.h"
#include "game/Windows/ConfirmWindow.h"

#include <optional>

namespace BosswickCom {

/// A panel of fights that take attempts, which the player tops up for goldfish: the top-up button asks how many
/// (as many as the goldfish pay for), then confirms the price, and the manager sends the purchase. Once the reply is
/// applied, or the purchase has failed, the cards are built again.
class AttemptsContent : public GalleryContent
{
protected:
    /// `idField` names the record in the purchase: "raidId" or "gauntletId".
    AttemptsContent(Grid grid, std::string_view idField) : GalleryContent(grid), _idField(idField) {}

    /// The price of one attempt of the fight of that id; none when the manager no longer has it.
    virtual std::optional<std::uint32_t> AttemptsCost(const std::string& id) const = 0;
    /// Sends the purchase, whose end, a success or a failure, builds the cards again.
    virtual void BuyAttempts(const Payload& payload) = 0;

    void AddAttempts_Clicked(Event& click);
    /// The purchase sent has been applied or has failed: the goldfish shown are those that the player has.
    void PurchaseEnded() { _isBuying = false; }

private:
    void Quantity_Complete(const Payload& payload);
    void Confirm_Attempts(const Payload& payload);

    std::string_view _idField;
    /// The goldfish shown do not yet count a purchase that is out, so another would be paid from the same goldfish.
    bool _isBuying = false;
};

} // namespace BosswickCom
