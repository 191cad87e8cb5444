#pragma once

#include "game/Interfaces/IRemovable.h"
#include "game/Objects/SellPurrweedItem.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/SellPurrweedPopUpWindow.h"
#include "platform/Clips/Clip.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The map of the buyers: a pin for each, locked above the player's level, with a tooltip on hover; a click sells
/// purrweed, unless the buyer's risk brings the cops.
class SellPurrweedContent : public Sprite, public IRemovable
{
public:
    SellPurrweedContent();

    void RemoveAll() override;

    /// The event after a level-up, on which the pins are built anew.
    static constexpr std::string_view RESET_WORLD = "RESET_WORLD";

    void SetupWorld();
    void MapPin_Clicked(Event& event);

private:
    /// The buyer that a pin's name holds the id of. Leaves the manager's list sorted by id, the highest first.
    static Ref<SellPurrweedItem> BuyerOf(const DisplayObject& pin);

    void RemoveWorld();
    void ResetWorld(Event& event);
    void MapBtn_OverHandler(Event& event);
    void MapBtn_OutHandler(Event& event);
    void RemoveTooltip();

    void Quantity_Complete(const Payload& payload);
    void SellPurrweed(const Payload& payload);

    Ref<Clip> _map;
    Ref<SellPurrweedPopUpWindow> _tooltip;
};

} // namespace BosswickCom
