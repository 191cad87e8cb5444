#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/LevelObject.h"

namespace BosswickCom {

/// The level table, kept in order of level.
class LevelManager : public GameManager<LevelManager>
{
public:
    LevelManager() : GameManager("LevelManager") {}

    void AddLevel(const Value& row);
    Ref<LevelObject> getLevelObj(std::uint32_t level) const;
    /// The experience at which the level after this one is reached. At the top of the table, the largest finite
    /// number, which callers take for the sign that there is no higher level.
    double GetNextLevelExp(std::uint32_t level) const;
    /// Always false: no level tells of an item that it unlocks, and nothing calls it.
    static bool NewItemUnlocked() { return false; }

private:
    Catalogue<LevelObject> _levels;
};

} // namespace BosswickCom
