/*
 * Holds the inbox, the friends and the items to send, and makes the requests that send and claim
 * gifts. A request stores its callbacks and names a reply step and a failure step. The reply step
 * applies the lists that the server sent and calls back afterwards, so the caller already sees the
 * new state. Claiming one sender's mail and claiming all of it end in the same two steps.
 */
#include "game/Managers/MailManager.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/ReplyChanges.h"
#include "platform/Clips/Clip.h"

#include <algorithm>

namespace BosswickCom {

void MailManager::AddMail(const Value& row)
{
    _mail.push_back(New<Mail>(Row(row)));
}

void MailManager::AddMailableFriend(const Value& row)
{
    _friends.push_back(New<MailableFriend>(Row(row)));
}

void MailManager::AddMailItems(const Value& row)
{
    _items.push_back(New<MailableItem>(Row(row)));
}

Change MailManager::ReadMail(const Value& rows)
{
    return Replacing(_mail, rows, [](const Value& row) { return New<Mail>(Row(row)); });
}

Change MailManager::ReadMailableFriends(const Value& rows)
{
    return Replacing(_friends, rows, [](const Value& row) { return New<MailableFriend>(Row(row)); });
}

bool MailManager::IsMailClaimable() const
{
    const Ref<BosswickAccount>& account = AccountManager::Instance().Account();
    // A potion is of use only below the maximum: with stamina 10 of 10 the answer is false
    // whatever the inbox holds, while 9 of 10 goes on to the search. Without an account there is
    // nothing to compare, and the answer is false too.
    if (!account || account->Stats().Stamina() >= account->Stats().MaxStamina())
        return false;
    return std::any_of(_mail.begin(), _mail.end(),
                       [](const Ref<Mail>& mail) { return mail->ItemType() == POTION_TYPE; });
}

Ref<MailableItem> MailManager::GetMailableItem(const std::string& itemId) const
{
    return FindLast(_items, [&](const MailableItem& item) { return item.ItemID() == itemId; });
}

Ref<Sprite> MailManager::GetImage(std::string_view itemType)
{
    return itemType == POTION_TYPE ? Clip::Create("StaminaPotion") : nullptr;
}

void MailManager::SendMail(const Record& payload, Callback<> success, Callback<> failure)
{
    // Stored before the request goes out, so that its reply finds this caller and not an earlier
    // one.
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(LinkNames::INSERT_MAIL, payload, {this, &MailManager::MailSent_Complete},
                            {this, &MailManager::MailSent_Failed});
}

void MailManager::ClaimMail(const std::string& senderId, Callback<> success, Callback<> failure)
{
    // The account must be loaded before a claim, since its id and token go into the request.
    const BosswickAccount& account = *AccountManager::Instance().Account();
    _callbacks.Store(std::move(success), std::move(failure));
    Server().UrlRequestJSON(LinkNames::CLAIM_MAIL,
                            {{"id", account.ID()}, {"senderId", senderId}, {"token", account.Token()}},
                            {this, &MailManager::ClaimMail_Complete}, {this, &MailManager::ClaimMail_Failed});
}

void MailManager::ClaimAllMail(Callback<> success, Callback<> failure)
{
    const BosswickAccount& account = *AccountManager::Instance().Account();
    _callbacks.Store(std::move(success), std::move(failure));
    // Differs from `ClaimMail` only in the action and in naming no sender.
    Server().UrlRequestJSON(LinkNames::CLAIM_ALL_MAIL, {{"id", account.ID()}, {"token", account.Token()}},
                            {this, &MailManager::ClaimMail_Complete}, {this, &MailManager::ClaimMail_Failed});
}

// An error in a reply reaches the failure step through the request layer, before anything has changed. A reply
// without a list empties it.

void MailManager::MailSent_Complete(const Value& reply)
{
    ReplyChanges(reply)
        .Block("MailableFriends", *this, &MailManager::ReadMailableFriends, ReplyChanges::IfMissing::ReadAsEmpty)
        .Apply();
    _callbacks.Succeed();
}

void MailManager::MailSent_Failed(const std::string& error)
{
    ReportError("MailManager.MailSent_Failed: ", error);
    // Also reached when the reply could not be applied or when the success callback raised an
    // error, because `Succeed` keeps the failure callback until the success callback has returned.
    _callbacks.Fail();
}

// Can serve both claims because the reply brings the whole inbox as it now stands, so nothing here
// needs to know which mails were taken.
void MailManager::ClaimMail_Complete(const Value& reply)
{
    ReplyChanges(reply)
        .Block("Mail", *this, &MailManager::ReadMail, ReplyChanges::IfMissing::ReadAsEmpty)
        .Stats()
        .Apply();
    _callbacks.Succeed();
}

void MailManager::ClaimMail_Failed(const std::string& error)
{
    // Both claims are reported under this label, so the text does not tell which of them failed.
    ReportError("MailManager.ClaimMail_Failed: ", error);
    _callbacks.Fail();
}

} // namespace BosswickCom
