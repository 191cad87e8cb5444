#pragma once

#include "game/Objects/Reply.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// A stamina potion, bought with goldfish.
class PotionItem : public Object
{
public:
    PotionItem(const Row& row, Ref<Sprite> clip)
        : _id(row.Unsigned("id")), _nameID(row.Text("name_id")), _amount(row.Unsigned("amount")),
          _goldfishCost(row.Unsigned("goldFishCost")), _clip(std::move(clip))
    {}

    /// 1 to 4. Sent as `potionId`.
    std::uint32_t ID() const { return _id; }
    const std::string& Name_ID() const { return _nameID; }
    /// Stamina restored.
    std::uint32_t Amount() const { return _amount; }
    std::uint32_t GoldfishCost() const { return _goldfishCost; }
    /// The same sprite for as long as the record lives; a larger potion has a larger one.
    const Ref<Sprite>& Clip() const { return _clip; }

private:
    std::uint32_t _id;
    std::string _nameID;
    std::uint32_t _amount;
    std::uint32_t _goldfishCost;
    Ref<Sprite> _clip;
};

} // namespace BosswickCom
