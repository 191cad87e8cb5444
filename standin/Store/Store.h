#pragma once

#include "standin/Store/Account.h"
#include "standin/Store/Database.h"
#include "standin/Store/SignIns.h"
#include "standin/Store/StorePurchases.h"
#include "standin/Store/WebSales.h"

#include <optional>

namespace StandIn {

/// The accounts and the payments that have been credited; and for the social network and the app store, who has
/// signed in and what they bought.
class Store
{
public:
    static constexpr std::string_view FILE_NAME = "standin.sqlite";

    /// A file that is damaged, or not ours, raises an error and is left as it is.
    explicit Store(const std::filesystem::path& dataDir);

    void Transact(const std::function<void()>& work) { _database->Transact(work); }

    std::optional<Account> Load(const std::string& id);
    void Save(const Account& account);
    /// Whatever the case of its letters.
    bool HasName(const std::string& name);

    /// False when it was on record already.
    bool RecordPayment(std::string_view shop, const std::string& paymentId);

    SignIns& GetSignIns() { return *_signIns; }
    WebSales& GetWebSales() { return *_webSales; }
    StorePurchases& GetStorePurchases() { return *_storePurchases; }

private:
    void Inspect();

    std::optional<Database> _database;
    std::optional<SignIns> _signIns;
    std::optional<WebSales> _webSales;
    std::optional<StorePurchases> _storePurchases;
};

} // namespace StandIn
