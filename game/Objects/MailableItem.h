#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// An item that the player can send to friends as a gift.
class MailableItem : public Object
{
public:
    explicit MailableItem(const Row& row)
        : _itemID(row.Text("id")), _itemNameID(row.Text("itemNameID")), _itemType(row.Text("type")),
          _itemAmount(row.Unsigned("amount")), _levelUnlocked(row.Unsigned("lvlUnlocked"))
    {}

    /// Sent as `item_id`.
    const std::string& ItemID() const { return _itemID; }
    const std::string& ItemNameID() const { return _itemNameID; }
    const std::string& ItemType() const { return _itemType; }
    /// What one gift holds.
    std::uint32_t ItemAmount() const { return _itemAmount; }
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }

private:
    std::string _itemID;
    std::string _itemNameID;
    std::string _itemType;
    std::uint32_t _itemAmount;
    std::uint32_t _levelUnlocked;
};

} // namespace BosswickCom
