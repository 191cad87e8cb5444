/*
 * Stands in for the game server by hand. A request that the game starts lands in `network.open`;
 * the helpers find it there by its script, read its parameters or answer it, and then give the
 * host a turn so that the game handles the reply. The reply builders lay the caller's fields over
 * one fixed set of statistics, so a test names just the values it cares about. The loading helpers
 * first let a manager send its request and then answer it, because an answer with no open request
 * fails the test.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "game/Managers/AccountManager.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Net/Url.h"

namespace Tests {
namespace {

using namespace Platform;

/// A script's address; a path that begins with a slash is from the top of the server.
std::string Address(std::string_view script)
{
    // "AccountInfo.php" is looked for in the scripts' folder, "/texts.xml" directly behind
    // `SERVER`.
    return std::string(CannedGameTest::SERVER) + (script.starts_with('/') ? "" : "/php/PurrweedBosswick/") +
           std::string(script);
}

std::map<int, HttpRequest>::const_iterator Oldest(const CannedHttp& network, std::string_view script)
{
    const std::string address = Address(script);
    // The map is sorted by transfer number, so the first match is the oldest as long as the
    // numbers rise. The whole address has to match apart from its query: "Info.php" does not find
    // "AccountInfo.php".
    return std::find_if(network.open.begin(), network.open.end(),
                        [&](const auto& entry) { return Url::WithoutQuery(entry.second.url) == address; });
}

Record Changed(Record record, const Record& changes)
{
    // The record came by value, so the caller's own stays as it was. A key that it has gets the
    // new value, and one that it lacks is added.
    for (const auto& [key, value] : changes)
        record.Set(key, value);
    return record;
}

Record Stats()
{
    return {{"goldFish", 50},
            {"purrweed", 1000},
            {"cash", 2500.5},
            {"paymentTime", "2026-05-07 14:00:00"},
            {"level", 12},
            {"experiencePoints", 5400},
            {"health", 80},
            {"maxHealth", 100},
            {"stamina", 20},
            {"maxStamina", 30},
            {"attack", 14.5},
            {"defense", 96},
            {"unallocatedStats", 3},
            {"rank", 40},
            {"rank_rewards_time", "2026-05-08 00:00:00"}};
}

} // namespace

CannedGameTest::CannedGameTest()
{
    // The base constructor has already begun a run with default settings; this one replaces it, so
    // that requests go to `network`.
    Restart(network.Settings());
    Configuration::Current().serverAddress = std::string(SERVER);
}

CannedGameTest::~CannedGameTest()
{
    // The run points to `network`, which is destroyed before the base's destructor is reached. So
    // the run has to end here, and the base's own call then finds none.
    EndRun();
}

void CannedGameTest::Answer(std::string_view script, std::string_view body, int status)
{
    const auto request = Oldest(network, script);
    ASSERT_NE(request, network.open.end()) << "No request to " << script << " is open.";
    // The full address with its query is passed on, because `CannedHttp` looks for a text within
    // the address and not for a script.
    ASSERT_TRUE(network.Answer(request->second.url, {.status = status, .body = std::string(body)}));
    // Until the host polls the network, the reply only waits in its news.
    Host().Wait(0);
}

void CannedGameTest::Refuse(std::string_view script)
{
    // The second answer finds a request only if the game has tried again while the first was
    // handled; a script that is not retried fails the test here.
    for (int attempt = 0; attempt < 2; ++attempt)
        Answer(script, "", 503);
}

bool CannedGameTest::IsOpen(std::string_view script) const
{
    return Oldest(network, script) != network.open.end();
}

Record CannedGameTest::Sent(std::string_view script) const
{
    const auto request = Oldest(network, script);
    // GoogleTest's fatal assertions work only in functions that return nothing, so this one
    // throws.
    if (request == network.open.end())
        throw Error("No request to " + std::string(script) + " is open.");
    return Url::DecodeForm(Url::Query(request->second.url));
}

std::string CannedGameTest::SentInOrder(std::string_view script) const
{
    std::string names;
    for (const auto& [name, value] : Sent(script))
        names += (names.empty() ? "" : " ") + name;
    return names;
}

std::vector<std::string> CannedGameTest::TakeReports()
{
    std::vector<std::string> messages;
    // Each answer closes the oldest report, which lets the loop end. A report that the game sends
    // meanwhile is taken too.
    while (IsOpen("InsertError.php")) {
        messages.push_back(Sent("InsertError.php")["msg"].ToText());
        Answer("InsertError.php", "");
    }
    return messages;
}

std::string CannedGameTest::StatsBlock(const Record& changes)
{
    return Json::Write(List{Changed(Stats(), changes)});
}

std::string CannedGameTest::AccountReply(const Record& changes)
{
    Record account = Changed(Stats(), {{"id", "100001"},
                                       {"name", "Tom"},
                                       {"last_login", "2026-05-07 12:00:00"},
                                       {"token", "tok"},
                                       {"cat_idFK", 3},
                                       {"pet_idFK", 2},
                                       {"tutorial_complete", 1}});
    const Record jail{{"isInJail", 0}, {"serverTime", "2026-05-07 12:00:00"}, {"leaveTime", nullptr}, {"leaveCost", 0}};
    // The changes go on last, so they can replace the id or the token as well as a statistic, but
    // they do not reach the jail block.
    return Json::Write(Record{{"Account", List{Changed(account, changes)}}, {"Jail", List{jail}}});
}

void CannedGameTest::LoadAccount(const Platform::Record& changes)
{
    BosswickCom::AccountManager::Instance().GetAccountInfo("100001", nullptr, nullptr);
    Answer("AccountInfo.php", AccountReply(changes));
    ASSERT_TRUE(BosswickCom::AccountManager::Instance().Account());
}

void CannedGameTest::ChangeStats(const Platform::Record& changes)
{
    // The block is built afresh from the fixed statistics, so changes do not add up: after a call
    // with cash 1, a call with level 13 passes cash 2500.5 again.
    BosswickCom::AccountManager::Instance().ChangeStats(Platform::Json::Parse(StatsBlock(changes)));
}

void CannedGameTest::LoadTexts(const std::vector<std::pair<std::string, std::string>>& texts)
{
    std::string file = "<root><fonts><externalfont><fontname>Comic Neue</fontname></externalfont></fonts><locale>";
    // Keys and texts go in as they stand, so the caller has to escape what XML reserves.
    for (const auto& [key, text] : texts)
        file.append("<textasset id=\"")
            .append(key)
            .append("\"><content>")
            .append(text)
            .append("</content><size>16</size><color>FFFFFF</color></textasset>");
    file += "</locale></root>";
    TidbitEngine::LocaleManager::Instance().LoadLocaleXML(std::string(SERVER) + "/texts.xml", nullptr);
    Answer("/texts.xml", file);
}

} // namespace Tests
