#include "game/Managers/EmpireManager.h"

#include "game/Managers/ReplyChanges.h"
#include "platform/Data/Numbers.h"

#include <cctype>
#include <optional>

namespace BosswickCom {
namespace {

/// The decimal number that the text begins with, after blanks: 15 for "15", 2.5 for "2.5%". None without one.
std::optional<double> LeadingNumber(std::string_view text)
{
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return std::nullopt;
    std::size_t end = start;
    if (text[end] == '-' || text[end] == '+')
        ++end;
    std::size_t digits = 0;
    for (; end < text.size() && isDigit(text[end]); ++end)
        ++digits;
    if (end < text.size() && text[end] == '.')
        for (++end; end < text.size() && isDigit(text[end]); ++end)
            ++digits;
    if (digits == 0)
        return std::nullopt;
    return TextToNumber(text.substr(start, end - start));
}

} // namespace

void EmpireManager::AddEmpireItem(const Value& row)
{
    _items.push_back(New<EmpireItem>(Row(row)));
}

Change EmpireManager::ReadEmpireItems(const Value& rows)
{
    return Replacing(_items, rows, [](const Value& row) { return New<EmpireItem>(Row(row)); });
}

std::string EmpireManager::GetProductionTotal(const std::string& id) const
{
    const Ref<EmpireItem> item = GetEmpireItem(id);
    return item ? item->TotalProduction() : "";
}

double EmpireManager::TotalWithExtraAmount(const std::string& id, double amount) const
{
    const Ref<EmpireItem> item = GetEmpireItem(id);
    if (!item)
        return 0;
    const double percent = LeadingNumber(item->TotalProduction()).value_or(0);
    return RoundHalfUp(amount * percent / 100) + amount;
}

void EmpireManager::UpdateAccountPerks(Callback<> success, const Record& payload, Callback<> failure)
{
    // The one request that the player may send again while it runs, since it shows no loading window: each reply
    // calls back its own caller, so that every one of them is shown.
    Server().UrlRequestJSON(LinkNames::UPGRADE_ACCOUNT_PERKS, payload,
                            JsonCallback::Unowned([success = std::move(success)](const Value& reply) {
                                Instance().AccountPerks_Complete(reply);
                                success();
                            }),
                            FailureCallback::Unowned([failure = std::move(failure)](const std::string& error) {
                                AccountPerks_Failed(error);
                                failure();
                            }));
}

void EmpireManager::AccountPerks_Complete(const Value& reply)
{
    // The listeners of the statistics hear of them before the holdings change. An error raised while the reply is
    // read goes to the failure step, through the request layer, before anything has changed.
    ReplyChanges(reply).Stats().Block("EmpireItems", *this, &EmpireManager::ReadEmpireItems).Rewards().Apply();
}

void EmpireManager::AccountPerks_Failed(const std::string& error)
{
    // The label names another class, and is kept as it is.
    ReportError("MiniGamesManager.MiniGameAddAttempts_Failed: ", error);
}

} // namespace BosswickCom
