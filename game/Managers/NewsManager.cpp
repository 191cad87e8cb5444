/*
 * Turns rows about lost fights into finished texts by filling a template that is read once, when
 * the manager is made. The rows themselves are not kept.
 */
#include "game/Managers/NewsManager.h"

#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "game/Objects/Reply.h"
#include "game/Strings/Strings.h"
#include "platform/Data/Texts.h"

#include <cmath>

namespace BosswickCom {
namespace {

/// A loss that the row leaves out counts as nothing lost, which reads better than "NaN".
double Lost(const Row& fields, std::string_view key)
{
    const double amount = fields.Real(key);
    return std::isnan(amount) ? 0 : amount;
}

} // namespace

NewsManager::NewsManager()
    : GameManager("NewsManager"), _template(LocaleManager::Instance().GetTextAsset(Strings::NEWS_RESULTS_TEXT).Text())
{}

void NewsManager::AddNews(const Value& row)
{
    Guarded("AddNews ", [&] { _news.push_back(Read(row)); });
}

std::string NewsManager::Read(const Value& row) const
{
    const Row fields(row);
    // The values carry no names, so their order here must suit the template: opponent, purrweed,
    // cash.
    return FillPlaceholders(_template,
                            {fields.Text("opponent_name"), Lost(fields, "purrweed_lost"), Lost(fields, "cash_lost")});
}

void NewsManager::ResetNews(const Value& rows)
{
    ReadNews(rows)();
}

Change NewsManager::ReadNews(const Value& rows)
{
    std::vector<std::string> news;
    // The guard stands inside the loop, so one bad row among three still leaves two texts.
    for (const Value& row : rows.AsList())
        Guarded("AddNews ", [&] { news.push_back(Read(row)); });
    // The captured list is constant within the change, so it is copied into place, not moved.
    return [this, news = std::move(news)] { _news = news; };
}

} // namespace BosswickCom
