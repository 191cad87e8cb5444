/*
 * Reads the farm tools from rows, pairing each with the clip for its id, and answers questions
 * about the list. AddFarmTool and ReadFarmTools share Read, so both leave out a row by the same
 * rule. What can be bought also depends on the current account, and the harvest total on
 * EmpireManager, so both are worked out anew at each call.
 */
#include "game/Managers/FarmManager.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/EmpireManager.h"
#include "platform/Clips/Clip.h"

#include <algorithm>
#include <limits>

namespace BosswickCom {
namespace {

constexpr std::pair<std::uint32_t, std::string_view> CLIPS[] = {
    {1, "Trowel"},      {2, "Shears"},  {3, "WateringCan"}, {4, "Shovel"},      {5, "Rake"},          {6, "Sickle"},
    {7, "WheelBarrow"}, {8, "Tractor"}, {9, "Excavator"},   {10, "Harvester"},  {11, "PurrweedCart"}, {12, "Planter"},
    {13, "CargoTruck"}, {14, "Silo"},   {15, "Barn"},       {16, "GreenHouse"},
};

constexpr std::uint32_t LARGEST = std::numeric_limits<std::uint32_t>::max();

} // namespace

Ref<Sprite> FarmManager::GetSprite(std::uint32_t id)
{
    const auto clip = ClipOf(CLIPS, id);
    return clip ? Clip::Create(*clip) : nullptr;
}

Ref<FarmTool> FarmManager::Read(const Value& row)
{
    return ReadWithPicture<FarmTool>("AddFarmTool: ", row, &FarmManager::GetSprite);
}

void FarmManager::AddFarmTool(const Value& row)
{
    if (Ref<FarmTool> tool = Read(row))
        _tools.push_back(std::move(tool));
}

Change FarmManager::ReadFarmTools(const Value& rows)
{
    return Replacing(_tools, rows, &FarmManager::Read);
}

bool FarmManager::CanUpgrade() const
{
    const Ref<BosswickAccount>& account = AccountManager::Instance().Account();
    if (!account)
        return false;
    const AccountStats& stats = account->Stats();
    return std::any_of(_tools.begin(), _tools.end(), [&](const Ref<FarmTool>& tool) {
        return !tool->CoolDownTime() && tool->LevelUnlocked() <= stats.Level() &&
               tool->Cost() <= stats.Currency().Cash();
    });
}

std::uint32_t FarmManager::TotalProductionAmount() const
{
    std::uint64_t sum = 0;
    // Multiplied in 64 bits and capped after each tool, so the sum carried into the next step is
    // never above LARGEST.
    for (const Ref<FarmTool>& tool : _tools)
        sum = std::min<std::uint64_t>(sum + std::uint64_t{tool->ProductionAmount()} * tool->AmountOwned(), LARGEST);

    const EmpireManager& empire = EmpireManager::Instance();
    // Tested first because TotalWithExtraAmount gives 0 for a missing holding, which would wipe
    // out the sum.
    if (!empire.GetEmpireItem("3"))
        return static_cast<std::uint32_t>(sum);
    const double total = empire.TotalWithExtraAmount("3", static_cast<double>(sum));
    // Converting a double outside the target's range is undefined in C++, so both ends are cut off
    // before the cast; the negated test also turns NaN into 0. A sum of 1000 with a holding at
    // "10" gives 1100.
    return !(total > 0) ? 0 : total >= LARGEST ? LARGEST : static_cast<std::uint32_t>(total);
}

} // namespace BosswickCom
