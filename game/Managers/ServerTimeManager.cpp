/*
 * Holds the server's date from the first block read, and adds the time elapsed since.
 */
#include "game/Managers/ServerTimeManager.h"

#include "game/Objects/Reply.h"
#include "platform/Core/Run.h"

namespace BosswickCom {

void ServerTimeManager::SetServerTime(const Value& block)
{
    if (_serverDate)
        return;
    const Row row = Reply::FirstRowOf(block, "ServerTime");
    // All fields are read before any member is set, so a row that raises leaves the clock unset
    // for a later call.
    const Platform::Date date = row.Date("Date");
    const std::uint32_t days = row.Unsigned("days");
    const std::uint32_t today = row.Unsigned("today");
    _setAt = Platform::Now();
    _serverDate = date;
    _daysInMonth = days;
    _currentDay = today;
}

Platform::Date ServerTimeManager::CurrDate() const
{
    if (!_serverDate)
        throw Error("The server's clock is not set yet.");
    // With `_setAt` 1000 and `Now` 61000, the result is one minute past the stored date.
    return *_serverDate + (Platform::Now() - _setAt);
}

} // namespace BosswickCom
