#pragma once

#include "game/Objects/Reply.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// A kind of weapon, bought with cash up to a most that one may own.
class WeaponObject : public Object
{
public:
    WeaponObject(const Row& row, Ref<Sprite> spriteImage)
        : _id(row.Unsigned("id")), _name(row.Text("name")), _attack(row.Unsigned("attack")),
          _defense(row.Unsigned("defense")), _cost(row.Unsigned("cost")), _levelUnlocked(row.Unsigned("lvlUnlocked")),
          _amountOwned(row.Unsigned("owned")), _maxOwned(row.Unsigned("maxOwned")), _spriteImage(std::move(spriteImage))
    {}

    /// 1 to 40. Sent as `weaponId`.
    std::uint32_t ID() const { return _id; }
    /// The locale key of its name.
    const std::string& Name() const { return _name; }
    std::uint32_t Attack() const { return _attack; }
    std::uint32_t Defense() const { return _defense; }
    /// Cash for one.
    std::uint32_t Cost() const { return _cost; }
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }
    std::uint32_t AmountOwned() const { return _amountOwned; }
    std::uint32_t MaxOwned() const { return _maxOwned; }
    /// The same sprite for as long as the record lives.
    const Ref<Sprite>& SpriteImage() const { return _spriteImage; }

private:
    std::uint32_t _id;
    std::string _name;
    std::uint32_t _attack;
    std::uint32_t _defense;
    std::uint32_t _cost;
    std::uint32_t _levelUnlocked;
    std::uint32_t _amountOwned;
    std::uint32_t _maxOwned;
    Ref<Sprite> _spriteImage;
};

} // namespace BosswickCom
