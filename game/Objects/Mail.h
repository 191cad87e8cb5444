#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A gift that a friend sent: an amount of one item.
class Mail : public Object
{
public:
    explicit Mail(const Row& row)
        : _senderID(row.Text("sender_id")), _senderName(row.Text("senderName")),
          _senderCatID(row.Unsigned("senderCatId")), _itemID(row.Text("item_id")), _itemNameID(row.Text("itemNameID")),
          _itemType(row.Text("type")), _itemAmount(row.Unsigned("amount")), _expireDate(row.Date("expireDate"))
    {}

    /// Sent as `senderId` to claim the gift.
    const std::string& SenderID() const { return _senderID; }
    const std::string& SenderName() const { return _senderName; }
    /// The sender's picture is this cat's.
    std::uint32_t SenderCatID() const { return _senderCatID; }
    const std::string& ItemID() const { return _itemID; }
    const std::string& ItemNameID() const { return _itemNameID; }
    /// Only "Potion" is handled.
    const std::string& ItemType() const { return _itemType; }
    std::uint32_t ItemAmount() const { return _itemAmount; }
    /// The gift lapses after it.
    Platform::Date ExpireDate() const { return _expireDate; }

private:
    std::string _senderID;
    std::string _senderName;
    std::uint32_t _senderCatID;
    std::string _itemID;
    std::string _itemNameID;
    std::string _itemType;
    std::uint32_t _itemAmount;
    Platform::Date _expireDate;
};

} // namespace BosswickCom
