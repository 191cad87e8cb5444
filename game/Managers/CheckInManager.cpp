/*
 * Keeps two lists, check-ins and rewards, that grow row by row or are replaced as a whole, and
 * tells whether a day was checked in by searching the first.
 */
#include "game/Managers/CheckInManager.h"

#include "game/Managers/ServerTimeManager.h"

namespace BosswickCom {
namespace {

// Turns a missing block into an empty list, so that Replacing has rows to walk and its change
// clears the catalogue.
Value RowsOrNone(const Value& rows)
{
    return rows.IsNone() ? Value(List{}) : rows;
}

} // namespace

void CheckInManager::AddCheckIn(const Value& row)
{
    _checkIns.push_back(New<CheckIn>(Row(row)));
}

void CheckInManager::AddCheckInRewards(const Value& row)
{
    _rewards.push_back(New<CheckInReward>(Row(row)));
}

Change CheckInManager::ReadCheckIns(const Value& rows)
{
    return Replacing(_checkIns, RowsOrNone(rows), [](const Value& row) { return New<CheckIn>(Row(row)); });
}

Change CheckInManager::ReadCheckInRewards(const Value& rows)
{
    return Replacing(_rewards, RowsOrNone(rows), [](const Value& row) { return New<CheckInReward>(Row(row)); });
}

bool CheckInManager::CheckDayCheckedIn(std::uint32_t day) const
{
    return FindLast(_checkIns, [&](const CheckIn& checkIn) { return checkIn.CheckInDay() == day; }) != nullptr;
}

bool CheckInManager::HasCheckedInToday() const
{
    return CheckDayCheckedIn(ServerTimeManager::Instance().CurrentDay());
}

} // namespace BosswickCom
