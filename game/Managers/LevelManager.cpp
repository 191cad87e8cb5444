/*
 * Builds the level table row by row in ascending order, and answers lookups by level number.
 */
#include "game/Managers/LevelManager.h"

#include <algorithm>
#include <limits>

namespace BosswickCom {

void LevelManager::AddLevel(const Value& row)
{
    Guarded("", [&] {
        auto level = New<LevelObject>(Row(row));
        // The place before the first higher level: 3 goes between 2 and 5, and a repeated 2 goes
        // behind the earlier one.
        const auto place =
            std::upper_bound(_levels.begin(), _levels.end(), level->Level(),
                             [](std::uint32_t number, const auto& entry) { return number < entry->Level(); });
        _levels.insert(place, std::move(level));
    });
}

Ref<LevelObject> LevelManager::getLevelObj(std::uint32_t level) const
{
    return FindLast(_levels, [&](const LevelObject& entry) { return entry.Level() == level; });
}

double LevelManager::GetNextLevelExp(std::uint32_t level) const
{
    // Adding 1 to the largest number would wrap round to level 0.
    const Ref<LevelObject> next = level < std::numeric_limits<std::uint32_t>::max() ? getLevelObj(level + 1) : nullptr;
    return next ? next->ExperiencePoints() : std::numeric_limits<double>::max();
}

} // namespace BosswickCom
