#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/WeaponObject.h"

namespace BosswickCom {

/// The weapons, with how many of each the player owns. The weapons panel buys them and hands the reply's list to
/// `ResetWeapons`.
class WeaponsManager : public GameManager<WeaponsManager>
{
public:
    WeaponsManager() : GameManager("WeaponsManager") {}

    /// Leaves out a weapon without a picture, and reports one whose row cannot be read.
    void AddWeapon(const Value& row);
    void ResetWeapons(const Value& rows) { ReadWeapons(rows)(); }
    /// Reads the rows now, and gives what puts them in place of the list.
    Change ReadWeapons(const Value& rows);
    /// A new picture for 1 to 40; null for any other id.
    static Ref<Sprite> GetSprite(std::uint32_t id);
    Catalogue<WeaponObject>& Weapons() { return _weapons; }

private:
    /// Null for a row that is left out.
    static Ref<WeaponObject> Read(const Value& row);

    Catalogue<WeaponObject> _weapons;
};

} // namespace BosswickCom
