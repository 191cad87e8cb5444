#pragma once

#include "game/Objects/RiskObject.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// A buyer of purrweed on the world map, with what a sale yields and the risk of meeting the cops.
class SellPurrweedItem : public Object
{
public:
    SellPurrweedItem(const Row& row, RiskObject risk, Ref<Sprite> clip)
        : _id(row.Unsigned("id")), _nameID(row.Text("name_id")), _risk(std::move(risk)),
          _minExp(row.Unsigned("minExp")), _maxExp(row.Unsigned("maxExp")), _minCash(row.Unsigned("minCash")),
          _maxCash(row.Unsigned("maxCash")), _lvlUnlocked(row.Unsigned("lvlUnlocked")), _clip(std::move(clip))
    {}

    /// 1 to 34: the digits in the name of the buyer's pin on the map.
    std::uint32_t ID() const { return _id; }
    const std::string& Name_ID() const { return _nameID; }
    const RiskObject& Risk() const { return _risk; }
    /// The ranges of experience and cash that a sale is shown to yield.
    std::uint32_t MinExp() const { return _minExp; }
    std::uint32_t MaxExp() const { return _maxExp; }
    std::uint32_t MinCash() const { return _minCash; }
    std::uint32_t MaxCash() const { return _maxCash; }
    std::uint32_t LvlUnlocked() const { return _lvlUnlocked; }
    /// The same sprite for as long as the record lives.
    const Ref<Sprite>& Clip() const { return _clip; }

private:
    std::uint32_t _id;
    std::string _nameID;
    RiskObject _risk;
    std::uint32_t _minExp;
    std::uint32_t _maxExp;
    std::uint32_t _minCash;
    std::uint32_t _maxCash;
    std::uint32_t _lvlUnlocked;
    Ref<Sprite> _clip;
};

} // namespace BosswickCom
