#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/BosswickAccount.h"

#include <functional>

namespace BosswickCom {

/// The player's account, and the server actions that are the account's own. Every other feature reads the account
/// here, and hands the statistics block of its replies to `ChangeStats`.
class AccountManager : public GameManager<AccountManager>
{
public:
    static constexpr std::string_view STATS_CHANGED = "STATS_CHANGED";

    /// Why a load or an insert gave no account: the server has none, or could not be asked.
    enum class Failure
    {
        NoAccount,
        RequestFailed,
    };
    using FailureCallback = Callback<Failure>;

    AccountManager() : GameManager("AccountManager") {}

    void InsertNewAccount(const std::string& id, const std::string& name, const std::string& catFK, Callback<> success,
                          FailureCallback failure);
    void GetAccountInfo(const std::string& id, Callback<> success, FailureCallback failure);
    /// Replaces the statistics from row 0 of the block, then announces `STATS_CHANGED`. A block that cannot be read
    /// raises an error for the caller, and changes nothing.
    void ChangeStats(const Value& block) { ReadStats(block)(); }
    /// Reads row 0 of the block now, and gives what `ChangeStats` then does with it.
    Change ReadStats(const Value& block);
    /// Sends the record as it is: `id`, `token` and `name`. A failure is only reported: nobody waits for it.
    void RenameAccount(const Record& parameters, Callback<> success);
    void SetAccountPet(const std::string& petId, Callback<> success, Callback<> failure);
    void SetTutorialComplete();
    /// Tells the server that a cop caught the player, and waits for nothing.
    void JailAccount(const std::string& copId);
    /// Nothing in the game asks for it.
    void GetAccountStats(Callback<> success);

    /// Null until the first account reply.
    const Ref<BosswickAccount>& Account() const { return _account; }
    void Account(Ref<BosswickAccount> account) { _account = std::move(account); }

private:
    void AccountInsert_Complete(const Value& reply);
    void AccountInsert_Failed(const std::string& error);
    void AccountInfo_Complete(const Value& reply);
    void AccountInfo_Failed(const std::string& error);
    void AccountRename_Complete(const Value& reply);
    void AccountRename_Failed(const std::string& error);
    void AccountPet_Complete(const Value& reply);
    void AccountPet_Failed(const std::string& error);
    void AccountTutorial_Complete(const Value& reply);
    void AccountTutorial_Failed(const std::string& error);
    void AccountStats_Complete(const Value& reply);

    /// Builds the account from the reply's account and jail rows, makes it current, then calls back.
    /// `afterRows` runs once the account and jail rows are taken, before the account is built from them.
    void ApplyAccount(const Value& reply, const std::function<void()>& afterRows = nullptr);
    /// Applies a reply whose account is not for the caller to refuse: a rename's, a pet's, the tutorial's.
    void ApplyChange(std::string_view label, const Value& reply);
    const BosswickAccount& Current() const;

    Ref<BosswickAccount> _account;
    std::uint64_t _statsOrder = 0; ///< The order of the request whose reply last gave the statistics.
    PendingCallbacks<Callback<>, Callback<Failure>> _callbacks;
};

} // namespace BosswickCom
