/*
 * Keeps the pets and makes the requests that unlock and upgrade one. The table of clips governs
 * both the list and the pictures: a row whose id is not in it yields no pet. Each reply step
 * applies the new pets and statistics before it calls back, and both requests share one failure
 * step and one pair of callbacks.
 */
#include "game/Managers/PetsManager.h"

#include "game/Managers/ReplyChanges.h"

namespace BosswickCom {
namespace {

// A new pet needs an entry here before it can be listed or drawn.
constexpr std::pair<std::string_view, std::string_view> CLIPS[] = {
    {"1", "PetCat"}, {"2", "PetDog"},    {"3", "CowGirl"}, {"4", "CowBoy"},
    {"5", "Ninja"},  {"6", "NinjaGirl"}, {"7", "Jack"},    {"8", "Robot"},
};

} // namespace

Ref<AnimatedMC> PetsManager::GetPetMC(std::string_view id)
{
    const auto clip = ClipOf(CLIPS, id);
    return clip ? New<AnimatedMC>(*clip) : nullptr;
}

Ref<Pet> PetsManager::Read(const Value& row)
{
    const Row fields(row);
    // Only asks whether a clip is known; none is made until `GetPetMC` is called.
    return ClipOf(CLIPS, fields.Text("id")) ? New<Pet>(fields) : nullptr;
}

void PetsManager::AddPet(const Value& row)
{
    if (Ref<Pet> pet = Read(row))
        _pets.push_back(std::move(pet));
}

Change PetsManager::ReadPets(const Value& rows)
{
    return Replacing(_pets, rows, &PetsManager::Read);
}

void PetsManager::UnlockPet(const Record& parameters, Callback<> success, Callback<> failure)
{
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(LinkNames::UNLOCK_PET, parameters, {this, &PetsManager::UnlockPet_Complete},
                            {this, &PetsManager::UnlockPet_Failed});
}

void PetsManager::UpgradePet(const Record& parameters, Callback<> success, Callback<> failure)
{
    _callbacks.Store(std::move(success), std::move(failure));
    // Has a reply step of its own because an upgrade applies rewards as well, which an unlock does
    // not.
    Server().UrlRequestJSON(LinkNames::UPGRADE_PETS, parameters, {this, &PetsManager::PetUpgrade_Complete},
                            {this, &PetsManager::UnlockPet_Failed});
}

// An error raised while a reply is read goes to the failure step, through the request layer, before anything has
// changed.

void PetsManager::UnlockPet_Complete(const Value& reply)
{
    // New records are made for the pets in the reply, so a `Ref` taken from `GetPet` earlier still
    // shows the old state.
    ReplyChanges(reply).Block("Pets", *this, &PetsManager::ReadPets).Stats().Apply();
    _callbacks.Succeed();
}

void PetsManager::PetUpgrade_Complete(const Value& reply)
{
    ReplyChanges(reply).Block("Pets", *this, &PetsManager::ReadPets).Stats().Rewards().Apply();
    _callbacks.Succeed();
}

void PetsManager::UnlockPet_Failed(const std::string& error)
{
    // Both actions are reported under this one label.
    ReportError("PetsManager.UnlockPet_Failed: ", error);
    _callbacks.Fail();
}

} // namespace BosswickCom
