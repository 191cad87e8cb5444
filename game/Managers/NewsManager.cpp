#include "game/Managers/NewsManager.h"

#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "game/Objects/Reply.h"
#include "game/Strings/Strings.h"
#include "platform/Data/Texts.h"

namespace BosswickCom {

NewsManager::NewsManager()
    : GameManager("NewsManager"), _template(LocaleManager::Instance().GetTextAsset(Strings::NEWS_RESULTS_TEXT).Text())
{}

void NewsManager::AddNews(const Value& row)
{
    Guarded("AddNews ", [&] {
        const Row fields(row);
        _news.push_back(FillPlaceholders(
            _template, {fields.Text("opponent_name"), fields.Real("purrweed_lost"), fields.Real("cash_lost")}));
    });
}

void NewsManager::ResetNews(const Value& rows)
{
    const List all = rows.AsList();
    RemoveAllNews();
    for (const Value& row : all)
        AddNews(row);
}

} // namespace BosswickCom
