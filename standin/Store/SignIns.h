#pragma once

#include "standin/Store/Database.h"

#include <optional>
#include <set>

namespace StandIn {

/// A player signed in to the social network, and what they let the game see.
struct SignIn
{
    std::string user;
    std::set<std::string> granted;
    std::set<std::string> declined;
};

/// The social network's tokens that are in force. Only a digest of each is kept, which cannot be signed in with.
class SignIns
{
public:
    static void MakeTable(Database& database);

    explicit SignIns(Database& database) : _database(database) {}

    /// False when the token is in force already.
    bool Add(const std::string& token, const SignIn& signIn);
    std::optional<SignIn> Find(const std::string& token);
    void Remove(const std::string& token);

private:
    Database& _database;
};

} // namespace StandIn
