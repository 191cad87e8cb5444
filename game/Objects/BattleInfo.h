#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A fighter of a gauntlet, the player or a boss, as the server describes it before the run.
class BattleInfo : public Object
{
public:
    /// The pet's level comes before its attack here, unlike the getters.
    BattleInfo(std::string id, std::string name, std::uint32_t level, double health, double attack, double defense,
               double rank, std::uint32_t catID, std::uint32_t petID, std::string petNameID, std::uint32_t petLevel,
               double petAttack, double petDefense, double petHeal, std::uint32_t petHealCooldown)
        : _id(std::move(id)), _name(std::move(name)), _level(level), _health(health), _attack(attack),
          _defense(defense), _rank(rank), _catID(catID), _petID(petID), _petNameID(std::move(petNameID)),
          _petAttack(petAttack), _petDefense(petDefense), _petHeal(petHeal), _petHealCooldown(petHealCooldown),
          _petLevel(petLevel)
    {}

    /// The player's row.
    static Ref<BattleInfo> OfUser(const Row& row)
    {
        return Of(row, row.Real("petAttack"), row.Real("petDefense"), row.Real("petHeal"));
    }
    /// A boss's row, whose pet's attack, defence and heal are whole numbers: a fraction is cut.
    static Ref<BattleInfo> OfBoss(const Row& row)
    {
        return Of(row, row.Unsigned("petAttack"), row.Unsigned("petDefense"), row.Unsigned("petHeal"));
    }

    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    std::uint32_t Level() const { return _level; }
    /// Also the fighter's full health.
    double Health() const { return _health; }
    /// The bosses come in ascending order of it.
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    double Rank() const { return _rank; }
    /// The cat whose picture is the portrait.
    std::uint32_t CatID() const { return _catID; }
    /// Chooses the pet's clip.
    std::uint32_t PetID() const { return _petID; }
    /// The locale key of the pet's name.
    const std::string& PetNameID() const { return _petNameID; }
    double PetAttack() const { return _petAttack; }
    double PetDefense() const { return _petDefense; }
    double PetHeal() const { return _petHeal; }
    /// Seconds between two heals.
    std::uint32_t PetHealCooldown() const { return _petHealCooldown; }
    std::uint32_t PetLevel() const { return _petLevel; }

private:
    static Ref<BattleInfo> Of(const Row& row, double petAttack, double petDefense, double petHeal)
    {
        return New<BattleInfo>(row.Text("id"), row.Text("name"), row.Unsigned("level"), row.Real("health"),
                               row.Real("attack"), row.Real("defense"), row.Real("rank"), row.Unsigned("cat_idFK"),
                               row.Unsigned("petId"), row.Text("petNameId"), row.Unsigned("petLevel"), petAttack,
                               petDefense, petHeal, row.Unsigned("petHealCooldown"));
    }

    std::string _id;
    std::string _name;
    std::uint32_t _level;
    double _health;
    double _attack;
    double _defense;
    double _rank;
    std::uint32_t _catID;
    std::uint32_t _petID;
    std::string _petNameID;
    double _petAttack;
    double _petDefense;
    double _petHeal;
    std::uint32_t _petHealCooldown;
    std::uint32_t _petLevel;
};

} // namespace BosswickCom
