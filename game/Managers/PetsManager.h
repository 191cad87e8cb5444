#pragma once

#include "engine/DisplayObjects/AnimatedMC.h"
#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/Pet.h"

namespace BosswickCom {

/// The pets, with the player's ownership and level of each, and the actions that unlock and upgrade one.
/// A pet is equipped through `SetAccountPet` of the account.
class PetsManager : public GameManager<PetsManager>
{
public:
    PetsManager() : GameManager("PetsManager") {}

    /// Leaves out a pet without a clip.
    void AddPet(const Value& row);
    void ResetPets(const Value& rows) { ReadPets(rows)(); }
    /// Reads the rows now, and gives what puts them in place of the list.
    Change ReadPets(const Value& rows);
    Ref<Pet> GetPet(const std::string& id) const { return FindById(_pets, id); }
    /// For "1" to "8"; null for any other id.
    static Ref<AnimatedMC> GetPetMC(std::string_view id);
    Catalogue<Pet>& Pets() { return _pets; }

    /// Sends the record as it is: `id`, `petId` and `token`.
    void UnlockPet(const Record& parameters, Callback<> success, Callback<> failure);
    /// The same, with the `quantity` of levels.
    void UpgradePet(const Record& parameters, Callback<> success, Callback<> failure);
    /// Does nothing: a pet is equipped through `AccountManager::SetAccountPet`.
    void EquipPet(const std::string& /*id*/) {}

private:
    /// Null for a pet without a clip.
    static Ref<Pet> Read(const Value& row);
    void UnlockPet_Complete(const Value& reply);
    void PetUpgrade_Complete(const Value& reply);
    void UnlockPet_Failed(const std::string& error);

    Catalogue<Pet> _pets;
    PendingCallbacks<> _callbacks;
};

} // namespace BosswickCom
