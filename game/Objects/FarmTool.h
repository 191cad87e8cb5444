#pragma once

#include "game/Objects/Reply.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// A kind of farm tool: each one owned adds purrweed to every harvest. The server may set it cooling down.
class FarmTool : public Object
{
public:
    FarmTool(const Row& row, Ref<Sprite> clip)
        : _id(row.Unsigned("id")), _nameID(row.Text("name_id")), _productionAmount(row.Unsigned("production_amount")),
          _cost(row.Unsigned("cost")), _levelUnlocked(row.Unsigned("lvlUnlocked")),
          _cooldownCost(row.Unsigned("cooldown_cost")), _amountOwned(row.Unsigned("owned")),
          _coolDownTime(row.DateOrNone("coolDown")), _clip(std::move(clip))
    {}

    /// 1 to 16. Sent as `farmToolId`.
    std::uint32_t ID() const { return _id; }
    const std::string& Name_ID() const { return _nameID; }
    /// Purrweed that one tool adds to each harvest.
    std::uint32_t ProductionAmount() const { return _productionAmount; }
    /// Cash for one.
    std::uint32_t Cost() const { return _cost; }
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    /// Goldfish to end the cooldown at once.
    std::uint32_t Cooldown_Cost() const { return _cooldownCost; }
    std::uint32_t AmountOwned() const { return _amountOwned; }
    /// The end of the cooldown; none when there is none.
    const std::optional<Platform::Date>& CoolDownTime() const { return _coolDownTime; }
    /// The same sprite for as long as the record lives.
    const Ref<Sprite>& Clip() const { return _clip; }

private:
    std::uint32_t _id;
    std::string _nameID;
    std::uint32_t _productionAmount;
    std::uint32_t _cost;
    std::uint32_t _levelUnlocked;
    std::uint32_t _cooldownCost;
    std::uint32_t _amountOwned;
    std::optional<Platform::Date> _coolDownTime;
    Ref<Sprite> _clip;
};

} // namespace BosswickCom
