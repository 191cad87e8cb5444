#pragma once

#include "game/Interfaces/IRemovable.h"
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
};

} // namespace BosswickCom
