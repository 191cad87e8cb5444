#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A holding of the empire: a perk that adds a percentage to one kind of gain, bought level by level.
class EmpireItem : public Object
{
public:
    explicit EmpireItem(const Row& row)
        : _id(row.Text("id")), _nameID(row.Text("name_id")), _typeNameID(row.Text("type_name_id")),
          _cost(row.Unsigned("upgrade_cost")), _levelUnlocked(row.Unsigned("level_unlocked")),
          _currentLevel(row.Unsigned("currentLevel")), _maxLevel(row.Unsigned("max_Level")),
          _productionIncrease(row.Text("production_increase")), _totalProduction(row.Text("total_production"))
    {}

    /// "1" adds to experience, "2" to cash and "3" to purrweed. Sent as `empireId`.
    const std::string& ID() const { return _id; }
    const std::string& Name_ID() const { return _nameID; }
    /// The line that names the kind of gain.
    const std::string& Type_Name_ID() const { return _typeNameID; }
    /// Goldfish for one level.
    std::uint32_t Cost() const { return _cost; }
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    std::uint32_t CurrentLevel() const { return _currentLevel; }
    std::uint32_t MaxLevel() const { return _maxLevel; }
    /// The percentage that each level adds.
    const std::string& ProductionIncrease() const { return _productionIncrease; }
    /// The whole percentage, such as "15" or "2.5".
    const std::string& TotalProduction() const { return _totalProduction; }

private:
    std::string _id;
    std::string _nameID;
    std::string _typeNameID;
    std::uint32_t _cost;
    std::uint32_t _levelUnlocked;
    std::uint32_t _currentLevel;
    std::uint32_t _maxLevel;
    std::string _productionIncrease;
    std::string _totalProduction;
};

} // namespace BosswickCom
