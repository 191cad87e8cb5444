#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PendingCallbacks.h"
#include "game/Objects/Mail.h"
#include "game/Objects/MailableFriend.h"
#include "game/Objects/MailableItem.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// Gifts between friends who play: the inbox, the friends who may be sent one now, and the items that can be sent.
/// The three requests share one pair of callbacks.
class MailManager : public GameManager<MailManager>
{
public:
    /// The stamina potion, the only item that the game handles.
    static constexpr std::string_view POTION_TYPE = "Potion";

    MailManager() : GameManager("MailManager") {}

    void AddMail(const Value& row);
    void AddMailableFriend(const Value& row);
    void AddMailItems(const Value& row);
    void ResetMail(const Value& rows) { ReadMail(rows)(); }
    /// Reads the rows now, and gives what puts them in place of the inbox.
    Change ReadMail(const Value& rows);
    /// Reads the rows now, and gives what puts them in place of the friends who may be sent a gift.
    Change ReadMailableFriends(const Value& rows);

    /// Whether the inbox holds a potion while the player's stamina is below its most.
    bool IsMailClaimable() const;
    /// Null when no item has the id.
    Ref<MailableItem> GetMailableItem(const std::string& itemId) const;
    /// A new picture for "Potion", as written; null for any other type.
    static Ref<Sprite> GetImage(std::string_view itemType);

    /// Sends the record as it is: `id`, `receiver_ids`, `friendsIds`, `item_id` and `token`. The reply gives the
    /// friends who may be sent a gift now; a reply without them leaves none.
    void SendMail(const Record& payload, Callback<> success, Callback<> failure);
    /// The reply gives the inbox as it is now, and a reply without it leaves it empty; and the statistics, when it
    /// carries them.
    void ClaimMail(const std::string& senderId, Callback<> success, Callback<> failure);
    void ClaimAllMail(Callback<> success, Callback<> failure);

    Catalogue<Mail>& MailArray() { return _mail; }
    Catalogue<MailableFriend>& MailableFriendsArray() { return _friends; }
    Catalogue<MailableItem>& MailItemsArray() { return _items; }

private:
    void MailSent_Complete(const Value& reply);
    void MailSent_Failed(const std::string& error);
    void ClaimMail_Complete(const Value& reply);
    void ClaimMail_Failed(const std::string& error);

    Catalogue<Mail> _mail;
    Catalogue<MailableFriend> _friends;
    Catalogue<MailableItem> _items;
    PendingCallbacks<> _callbacks;
};

} // namespace BosswickCom
