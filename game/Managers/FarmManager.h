#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/FarmTool.h"

namespace BosswickCom {

/// The farm tools, which make the purrweed of each harvest. The farm panel sends the farm's requests, and refills
/// the list from each reply.
class FarmManager : public GameManager<FarmManager>
{
public:
    FarmManager() : GameManager("FarmManager") {}

    /// Leaves out a tool without a picture, and reports one whose row cannot be read.
    void AddFarmTool(const Value& row);
    void RemoveAllItems() { _tools.clear(); }
    /// Reads the rows now, as `AddFarmTool` does, and gives what puts them in place of the list.
    Change ReadFarmTools(const Value& rows);
    /// A new picture for 1 to 16; null for any other id.
    static Ref<Sprite> GetSprite(std::uint32_t id);

    /// Whether some tool can be bought now: unlocked at the player's level, paid for by the cash, and with no
    /// cooldown at all. One whose cooldown has passed counts as cooling down until a reply clears it.
    bool CanUpgrade() const;
    /// The purrweed of one harvest: what the tools owned make, with the percentage of holding "3". It stops at the
    /// largest unsigned value.
    std::uint32_t TotalProductionAmount() const;

    Catalogue<FarmTool>& FarmTools() { return _tools; }

private:
    /// Null for a row that is left out.
    static Ref<FarmTool> Read(const Value& row);

    Catalogue<FarmTool> _tools;
};

} // namespace BosswickCom
