/*
 * Gives the gear tests their texts, their default rows and shortcuts for loading rows and filling
 * in the quantity window. The row makers lay a test's changes over a full default row, so a test
 * names just the fields it is about. Tests work out prices, levels and wording from these
 * defaults, so changing one can break expectations in other files.
 */
#include "GearFixture.h"

#include "game/Managers/EmpireManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/WeaponsManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/Keyboard.h"

namespace Tests {
namespace {

using namespace BosswickCom;

// The row is taken by value, so the changes go into a copy. A key already there is replaced and a
// new one is added.
Record Changed(Record row, const Record& changes)
{
    for (const auto& [key, value] : changes)
        row.Set(key, value);
    return row;
}

} // namespace

// Texts are loaded before a test body runs. The numbered places are filled in order, so "Raise {0}
// to {1} for {2}?" becomes "Raise Gym to 5 for 10?".
GearFixture::GearFixture()
{
    LoadTexts({{"LoadingText", "Loading"},
               {"QuantityText", "How many?"},
               {"ConfirmText", "Yes"},
               {"LevelUnlockedText", "Level"},
               {"LvlText", "Lv."},
               {"PetHealText", "Heals"},
               {"AtkText", "ATK"},
               {"DefText", "DEF"},
               {"EquipText", "Equip"},
               {"OwnedText", "Owned:"},
               {"ExtraGainText", "Bonus"},
               {"NotEnoughCashText", "Too little cash"},
               {"NotEnoughGoldfishText", "Too few goldfish"},
               {"PetUnlockConfirmText", "Take in the {0} for {1}?"},
               {"UpgradeEmpiresConfirmText", "Raise {0} to {1} for {2}?"},
               {"KittenText", "Kitten"},
               {"BatText", "Bat"},
               {"GymText", "Gym"},
               {"MoreText", "More"}});
}

// By default the pet is still locked and asks for level 5, so a test about an owned pet has to
// change isUnlocked.
Record GearFixture::Pet(std::string_view id, const Record& changes)
{
    return Changed({{"id", std::string(id)},
                    {"name_id", "KittenText"},
                    {"attack", 2},
                    {"defense", 1},
                    {"heal", 8},
                    {"healCooldown", 20},
                    {"level", 1},
                    {"maxLevel", 10},
                    {"upgradeCost", 100},
                    {"unlockCost", 40},
                    {"lvlUnlocked", 5},
                    {"isUnlocked", 0}},
                   changes);
}

// The default weapon costs 35 and none of its 6 are owned. The id picks the picture, and a row
// whose id has none is left out of the catalogue.
Record GearFixture::Weapon(int id, const Record& changes)
{
    return Changed({{"id", id},
                    {"name", "BatText"},
                    {"attack", 3},
                    {"defense", 1},
                    {"cost", 35},
                    {"lvlUnlocked", 1},
                    {"owned", 0},
                    {"maxOwned", 6}},
                   changes);
}

// Starts at level 0 of 20 with each level costing 10. Passing just currentLevel 4 and max_Level 5
// keeps that price and leaves one level to buy.
Record GearFixture::Holding(std::string_view id, const Record& changes)
{
    return Changed({{"id", std::string(id)},
                    {"name_id", "GymText"},
                    {"type_name_id", "MoreText"},
                    {"upgrade_cost", 10},
                    {"level_unlocked", 1},
                    {"currentLevel", 0},
                    {"max_Level", 20},
                    {"production_increase", "5"},
                    {"total_production", "0"}},
                   changes);
}

// Gives the rows as JSON text, ready to be joined into the body of a reply.
std::string GearFixture::Rows(const List& rows)
{
    return Json::Write(rows);
}

void GearFixture::SetPets(const List& rows)
{
    PetsManager::Instance().ResetPets(Value(rows));
}

void GearFixture::SetWeapons(const List& rows)
{
    // A reset replaces the whole list, so rows set earlier in the test do not remain.
    WeaponsManager::Instance().ResetWeapons(Value(rows));
}

void GearFixture::SetHoldings(const List& rows)
{
    EmpireManager::Instance().ResetEmpireItems(Value(rows));
}

// The field already holds an offered quantity, so its text is selected before typing. Otherwise
// typing 2 over an offered 1 could leave both digits. The click has to come first, because the
// keys go to the field that has the focus.
void GearFixture::ConfirmQuantity(std::string_view quantity)
{
    ClickOn("qtyInputTf");
    Host().Send(Input::KeyDown{Key::SelectAll});
    Host().Send(Input::Text{std::string(quantity)});
    ClickOn("confirmBtn");
}

std::string GearFixture::ShownPage()
{
    return Message("currPageTF");
}

} // namespace Tests
