/*
 * Builds the weapons from rows and gives each the picture for its id. Single adds and whole-list
 * replacements share `Read`, so both leave out the same rows.
 */
#include "game/Managers/WeaponsManager.h"

#include "platform/Clips/Clip.h"

namespace BosswickCom {
namespace {

// The names go to `Clip::Create` as they stand, so one may change only together with the clip it
// names.
constexpr std::pair<std::uint32_t, std::string_view> CLIPS[] = {
    {1, "BaseballBat"},     {2, "JackKnife"},
    {3, "Knife"},           {4, "Cleaver"},
    {5, "Cal40"},           {6, "Pistol"},
    {7, "Flintlock"},       {8, "TokarevTT_33"},
    {9, "Colt45M1911"},     {10, "ColtPeacemaker"},
    {11, "MauserC96"},      {12, "RagingBull"},
    {13, "Winchester"},     {14, "Mas36"},
    {15, "M1Carbine"},      {16, "M1Grand"},
    {17, "MachineGun"},     {18, "Ak47"},
    {19, "ArmaliteRifle"},  {20, "M16"},
    {21, "Shotgun"},        {22, "RayGun"},
    {23, "PickupTruck"},    {24, "Humvee"},
    {25, "Cannon"},         {26, "Howitzer"},
    {27, "ArmoredVechile"}, {28, "Tank"},
    {29, "JetPack"},        {30, "Helicopter"},
    {31, "Chinook"},        {32, "FighterPlane"},
    {33, "P40Warhawk"},     {34, "SupermarineSpitfire"},
    {35, "F14Tomcat"},      {36, "F86FighterPlane"},
    {37, "StealthFighter"}, {38, "Submarine"},
    {39, "BattleShip"},     {40, "Nuke"},
};

} // namespace

Ref<Sprite> WeaponsManager::GetSprite(std::uint32_t id)
{
    // Id 40 gives a new `Nuke` clip on each call, while 0 or 41 finds no entry and gives null.
    const auto clip = ClipOf(CLIPS, id);
    return clip ? Clip::Create(*clip) : nullptr;
}

Ref<WeaponObject> WeaponsManager::Read(const Value& row)
{
    // The `AddWeapon` label also marks errors in rows read by `ReadWeapons`.
    return ReadWithPicture<WeaponObject>("AddWeapon: ", row, &WeaponsManager::GetSprite);
}

void WeaponsManager::AddWeapon(const Value& row)
{
    if (Ref<WeaponObject> weapon = Read(row))
        _weapons.push_back(std::move(weapon));
}

Change WeaponsManager::ReadWeapons(const Value& rows)
{
    // The current list stays as it is until the caller runs the returned change.
    return Replacing(_weapons, rows, &WeaponsManager::Read);
}

} // namespace BosswickCom
