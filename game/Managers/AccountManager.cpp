/*
 * Fetches the player's account, holds it, and renews it from server replies. Requests that have a
 * waiting caller put its callbacks into the shared `_callbacks`, and the reply handlers settle
 * them. Replies with a whole account go through ApplyAccount, which replaces the held object and
 * reports success itself, so the handlers add only the failures. Replies with stats alone change
 * the held account in place. `_statsOrder` remembers the newest request whose figures were taken,
 * so that a late reply handled by ReadStats cannot bring back older ones.
 */
#include "game/Managers/AccountManager.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Managers/OpponentsManager.h"

namespace BosswickCom {
namespace {

/// Missing, null, an empty list or an empty text: the server knows no such account.
bool HoldsAccount(const Value& reply)
{
    const Value& account = reply["Account"];
    // An empty list counts as no account and a list with one row as an account. A value of any
    // other kind counts as soon as it is not none.
    switch (account.GetKind()) {
    case Value::Kind::List: return !account.AsList().empty();
    case Value::Kind::Text: return !account.ToText().empty();
    default: return !account.IsNone();
    }
}

} // namespace

void AccountManager::InsertNewAccount(const std::string& id, const std::string& name, const std::string& catFK,
                                      Callback<> success, FailureCallback failure)
{
    // Stored before the request goes out, so that the reply finds them.
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(LinkNames::INSERT_ACCOUNT, {{"id", id}, {"name", name}, {"catFK", catFK}},
                            {this, &AccountManager::AccountInsert_Complete},
                            {this, &AccountManager::AccountInsert_Failed});
}

void AccountManager::AccountInsert_Complete(const Value& reply)
{
    // Kept outside the guarded step to tell two failures apart: a reply that cannot be read ends
    // as RequestFailed, a readable one without an account as NoAccount. When both flags are true,
    // ApplyAccount has already reported success.
    bool holdsAccount = false;
    const bool isRead = Guarded("AccountInsert_Complete: ", [&] {
        holdsAccount = HoldsAccount(reply);
        if (!holdsAccount)
            return;
        // Passed as a step so that the opponents are in place before the success callback runs,
        // but are touched only once the account and jail rows have been found.
        ApplyAccount(reply, [&] {
            if (Reply::Holds(reply, "Opponents"))
                OpponentsManager::Instance().ResetOpponents(reply["Opponents"]);
        });
    });
    if (!isRead)
        _callbacks.Fail(Failure::RequestFailed);
    else if (!holdsAccount)
        _callbacks.Fail(Failure::NoAccount);
}

void AccountManager::AccountInsert_Failed(const std::string&)
{
    _callbacks.Fail(Failure::RequestFailed);
}

void AccountManager::GetAccountInfo(const std::string& id, Callback<> success, FailureCallback failure)
{
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(LinkNames::ACCOUNT_INFO, {{"id", id}}, {this, &AccountManager::AccountInfo_Complete},
                            {this, &AccountManager::AccountInfo_Failed});
}

void AccountManager::AccountInfo_Complete(const Value& reply)
{
    bool holdsAccount = false;
    const bool isRead = Guarded("AccountInfo_Complete: ", [&] {
        holdsAccount = HoldsAccount(reply);
        if (holdsAccount)
            ApplyAccount(reply);
    });
    if (!isRead)
        _callbacks.Fail(Failure::RequestFailed);
    else if (!holdsAccount)
        _callbacks.Fail(Failure::NoAccount);
}

void AccountManager::AccountInfo_Failed(const std::string& error)
{
    ReportError("AccountManager.AccountInfo_Failed: ", error);
    _callbacks.Fail(Failure::RequestFailed);
}

Change AccountManager::ReadStats(const Value& block)
{
    // Reading happens now and changing later: a missing row or a missing account raises its error
    // here, before the returned step alters anything. The stats are captured by value, so the step
    // does not need the reply.
    const AccountStats stats(Reply::FirstRowOf(block, "AccountStats"));
    Current();
    return [this, stats] {
        // A reply to an older request tells of an older state than one already shown.
        const std::uint64_t order = BaseWebRequest::DeliveringOrder();
        // With 7 remembered, a reply of order 5 is dropped, while 7 and 9 are taken. Order 0 skips
        // the test, and the maximum below then leaves the 7 in place.
        if (order != 0 && order < _statsOrder)
            return;
        _statsOrder = std::max(_statsOrder, order);
        _account->Stats(stats);
        // Sent after the stats are stored, so that listeners read the new figures.
        EventManager::StaticDispatchEvent(STATS_CHANGED);
    };
}

void AccountManager::RenameAccount(const Record& parameters, Callback<> success)
{
    _callbacks.Store(std::move(success));
    Server().UrlRequestJSON(LinkNames::ACCOUNT_RENAME, parameters, {this, &AccountManager::AccountRename_Complete},
                            {this, &AccountManager::AccountRename_Failed});
}

void AccountManager::AccountRename_Complete(const Value& reply)
{
    ApplyChange("AccountRename_Complete: ", reply);
    // Drops the success callback if the reply held no account, so that a later reply cannot call
    // it.
    _callbacks.Forget();
}

void AccountManager::AccountRename_Failed(const std::string& error)
{
    ReportError("AccountManager.AccountRename_Failed: ", error);
}

void AccountManager::SetAccountPet(const std::string& petId, Callback<> success, Callback<> failure)
{
    // The caller's failure callback takes no argument, so this wrapper drops the reason and both
    // kinds of failure end in the same call.
    _callbacks.Store(std::move(success), FailureCallback(this, [failure = std::move(failure)] { failure(); }));
    Server().UrlRequestJSON(LinkNames::EQUIP_PET,
                            {{"id", Current().ID()}, {"petId", petId}, {"token", Current().Token()}},
                            {this, &AccountManager::AccountPet_Complete}, {this, &AccountManager::AccountPet_Failed});
}

void AccountManager::AccountPet_Complete(const Value& reply)
{
    ApplyChange("AccountPet_Complete: ", reply);
    // ApplyChange does not return whether it found an account, so this line runs in both cases and
    // matters only for a callback that success has not used.
    _callbacks.Fail(Failure::NoAccount);
}

void AccountManager::AccountPet_Failed(const std::string& error)
{
    ReportError("AccountManager.AccountPet_Failed: ", error);
    _callbacks.Fail(Failure::RequestFailed);
}

void AccountManager::SetTutorialComplete()
{
    // Carries no token.
    Server().UrlRequestJSON(LinkNames::TUTORIAL_COMPLETE, {{"id", Current().ID()}},
                            {this, &AccountManager::AccountTutorial_Complete},
                            {this, &AccountManager::AccountTutorial_Failed});
}

void AccountManager::AccountTutorial_Complete(const Value& reply)
{
    ApplyChange("AccountTutorial_Complete: ", reply);
}

void AccountManager::AccountTutorial_Failed(const std::string& error)
{
    ReportError("AccountManager.AccountTutorial_Failed: ", error);
}

void AccountManager::JailAccount(const std::string& copId)
{
    // No handlers are given, so the jail state held here stays as it was until a whole account is
    // read again.
    Server().UrlRequestJSON(LinkNames::JAIL_ACCOUNT,
                            {{"id", Current().ID()}, {"copId", copId}, {"token", Current().Token()}});
}

void AccountManager::GetAccountStats(Callback<> success)
{
    _callbacks.Store(std::move(success));
    // Without an account there is no id to ask for, so no request goes out.
    if (!_account)
        return;
    Server().UrlRequestJSON(LinkNames::ACCOUNT_STATS, {{"id", _account->ID()}},
                            {this, &AccountManager::AccountStats_Complete});
}

void AccountManager::AccountStats_Complete(const Value& reply)
{
    const bool isRead = Guarded("AccountStats_Complete: ", [&] {
        AccountStats stats(Reply::FirstRowOf(reply, "AccountStats"));
        // Called only for its error, which ends the guarded step before `_account` is used while
        // null.
        Current();
        _account->Stats(stats);
    });
    // Outside the guarded step, so that an error from the caller's callback is not taken for an
    // unreadable reply.
    if (isRead)
        _callbacks.Succeed();
}

void AccountManager::ApplyAccount(const Value& reply, const std::function<void()>& afterRows)
{
    // All fields are read before `_account` is assigned, so a missing or malformed one leaves the
    // old account in place.
    const Row account = Reply::FirstRow(reply, "Account");
    const Row jail = Reply::FirstRow(reply, "Jail");
    if (afterRows)
        afterRows();
    const bool isTutorialComplete = account.Flag("tutorial_complete");
    // Only the leave time may be absent.
    Jailobject jailObject(jail.Flag("isInJail"), jail.Date("serverTime"), jail.DateOrNone("leaveTime"),
                          jail.Unsigned("leaveCost"));
    AccountStats stats(account);
    _account = New<BosswickAccount>(account.Text("id"), account.Text("name"), account.Date("last_login"),
                                    account.Text("token"), account.Unsigned("cat_idFK"), account.Unsigned("pet_idFK"),
                                    isTutorialComplete, stats, jailObject);
    _statsOrder = std::max(_statsOrder, BaseWebRequest::DeliveringOrder());
    // Comes last, so that the callback already finds the new account.
    _callbacks.Succeed();
}

void AccountManager::ApplyChange(std::string_view label, const Value& reply)
{
    Guarded(label, [&] {
        // A reply without an account is no error here: the held account simply stays.
        if (HoldsAccount(reply))
            ApplyAccount(reply);
    });
}

const BosswickAccount& AccountManager::Current() const
{
    // Raises an error instead of giving null, so callers can use the reference without a test of
    // their own.
    if (!_account)
        throw Error("There is no account yet.");
    return *_account;
}

} // namespace BosswickCom
