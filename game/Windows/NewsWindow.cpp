/*
 * Fills a titled panel once, at construction, with a welcome followed by the news lines from
 * `NewsManager`.
 */
#include "game/Windows/NewsWindow.h"

#include "game/Managers/NewsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

namespace BosswickCom {
namespace {

constexpr double TITLE_SIZE = 32;
constexpr double NEWS_SIZE = 20;

/// The server's last row first, each line ending in a blank.
std::string NewestFirst()
{
    // The leading break puts the news below the welcome. Rows "a", "b" give "\nb \na \n"; no rows
    // give just the break.
    std::string lines = "\n";
    const std::vector<std::string> news = NewsManager::Instance().NewsArray();
    for (auto line = news.rbegin(); line != news.rend(); ++line)
        lines += *line + " \n";
    return lines;
}

} // namespace

NewsWindow::NewsWindow() : _panel(AddPanel("NewsScreen"))
{
    SetTitle(*_panel, Text(Strings::NEWS_BTN_TEXT).Sized(TITLE_SIZE));
    SetLabel(_panel->Field("newsTf"), Text(Strings::WELCOME_TEXT).Sized(NEWS_SIZE).Plus(NewestFirst()));
    WireClose(_panel->Child("closeBtn"));
}

} // namespace BosswickCom
