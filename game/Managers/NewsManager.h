#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"

#include <vector>

namespace BosswickCom {

/// The news of fights that the player lost while away, as texts.
class NewsManager : public GameManager<NewsManager>
{
public:
    /// Reads its template from the locale file, which must be loaded by then.
    NewsManager();

    void AddNews(const Value& row);
    void ResetNews(const Value& rows);
    /// Reads every row now; a row that cannot be read is reported and left out.
    Change ReadNews(const Value& rows);
    void RemoveAllNews() { _news.clear(); }
    /// A copy: a later reset leaves it as it is.
    std::vector<std::string> NewsArray() const { return _news; }

private:
    std::string Read(const Value& row) const;

    std::string _template;
    std::vector<std::string> _news;
};

} // namespace BosswickCom
