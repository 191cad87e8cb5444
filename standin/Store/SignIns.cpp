#include "standin/Store/SignIns.h"

#include "standin/Store/Digest.h"

#include <nlohmann/json.hpp>

namespace StandIn {

// These names are the file's format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SignIn, user, granted, declined)

void SignIns::MakeTable(Database& database)
{
    database.Run("CREATE TABLE IF NOT EXISTS sign_ins (digest TEXT PRIMARY KEY, state TEXT NOT NULL)");
}

bool SignIns::Add(const std::string& token, const SignIn& signIn)
{
    return !_database
                .Run("INSERT OR IGNORE INTO sign_ins VALUES (?, ?) RETURNING digest",
                     {Sha256(token), nlohmann::json(signIn).dump()})
                .empty();
}

std::optional<SignIn> SignIns::Find(const std::string& token)
{
    const auto rows = _database.Run("SELECT state FROM sign_ins WHERE digest = ?", {Sha256(token)});
    return rows.empty() ? std::nullopt : std::optional(nlohmann::json::parse(rows.front()).get<SignIn>());
}

void SignIns::Remove(const std::string& token)
{
    _database.Run("DELETE FROM sign_ins WHERE digest = ?", {Sha256(token)});
}

} // namespace StandIn
