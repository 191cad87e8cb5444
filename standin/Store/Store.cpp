/*
 * Keeps each account as one JSON text in an SQLite row, with its id and name repeated as columns
 * so that they can be searched and kept unique. The constructor opens the database, inspects it,
 * makes the tables and then hands that same database to the three helpers. Save writes the whole
 * account over its row and Load parses a fresh copy, so a change to a loaded account lasts only
 * once it is saved.
 */
#include "standin/Store/Store.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace StandIn {

// These names are the file's format. A field that an older file lacks keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account::Points, health, stamina, attack, defense)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account::Today, number, deeds, claimedTasks, giftedFriends)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account::Month, number, checkIns, claimedRewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account::Lottery, drawAt, entries, lastWinner)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account::Robbery, robber, purrweed, cash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, name, token, cat, pet, isTutorialComplete, lastLogin,
                                                goldfish, purrweed, cash, level, experience, rank, stamina, spentPoints,
                                                restedAt, harvestAt, rankRewardAt, jailedUntil, bail, tools,
                                                toolCooldowns, weapons, petLevels, holdingLevels, highestWaves,
                                                raidAttempts, gauntletAttempts, squad, mail, news, today, month,
                                                lottery)

namespace {

using Rows = std::vector<std::string>;

Account Read(const std::string& state)
{
    // Covers broken JSON as well as a field of the wrong type. The library's exceptions do not
    // derive from std::runtime_error, so the constructor's handler would miss them if they were
    // let through.
    try {
        return nlohmann::json::parse(state).get<Account>();
    } catch (const nlohmann::json::exception&) {
        // The library's own text may quote the token.
        throw std::runtime_error("an account cannot be read");
    }
}

} // namespace

Store::Store(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = std::filesystem::absolute(dataDir / FILE_NAME);
    try {
        _database.emplace(file);
        // Comes before the first write, so that a file which fails the inspection gets no tables
        // of ours.
        Inspect();
        _database->BeginWriting();
        Transact([&] {
            _database->Run("CREATE TABLE IF NOT EXISTS accounts"
                           " (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, state TEXT NOT NULL)");
            _database->Run("CREATE TABLE IF NOT EXISTS payments (shop TEXT, id TEXT, PRIMARY KEY (shop, id))");
            SignIns::MakeTable(*_database);
            WebSales::MakeTable(*_database);
            StorePurchases::MakeTable(*_database);
        });
        // The helpers are declared after the database in the class, so they are destroyed before
        // it.
        _signIns.emplace(*_database);
        _webSales.emplace(*_database);
        _storePurchases.emplace(*_database);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot use the saved game {}: {}. It was left as it is.", file.string(), error.what()));
    }
}

void Store::Inspect()
{
    // SQLite answers with the single row "ok" when it finds nothing wrong, and otherwise with one
    // row for each problem.
    if (_database->Run("PRAGMA integrity_check") != Rows{"ok"})
        throw std::runtime_error("it is damaged");
    // A new file has no schema yet, and selecting from accounts would fail there. In a file that
    // has other tables but no accounts, that failure is what turns it away. Every account is
    // parsed, so a single unreadable one stops the start.
    if (!_database->Run("SELECT name FROM sqlite_schema").empty())
        std::ranges::for_each(_database->Run("SELECT state FROM accounts"), Read);
}

std::optional<Account> Store::Load(const std::string& id)
{
    const Rows rows = _database->Run("SELECT state FROM accounts WHERE id = ?", {id});
    return rows.empty() ? std::nullopt : std::optional(Read(rows.front()));
}

void Store::Save(const Account& account)
{
    // Only a clash of ids becomes an update. A name that another id holds, in whatever case, still
    // breaks the UNIQUE rule and the statement fails.
    _database->Run("INSERT INTO accounts VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET name = ?2, state = ?3",
                   {account.id, account.name, nlohmann::json(account).dump()});
}

bool Store::HasName(const std::string& name)
{
    // The column's NOCASE collation does the matching and folds ASCII letters only: "TOM" finds
    // "tom", but "É" does not find "é".
    return !_database->Run("SELECT id FROM accounts WHERE name = ?", {name}).empty();
}

bool Store::RecordPayment(std::string_view shop, const std::string& paymentId)
{
    // RETURNING yields a row only for a real insert, so an ignored duplicate gives an empty
    // result. The key is the pair, so two shops may use the same id.
    return !_database->Run("INSERT OR IGNORE INTO payments VALUES (?, ?) RETURNING id", {shop, paymentId}).empty();
}

} // namespace StandIn
