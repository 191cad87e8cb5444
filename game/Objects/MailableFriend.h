#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A friend to whom the server lets the player send a gift now.
class MailableFriend : public Object
{
public:
    explicit MailableFriend(const Row& row)
        : _id(row.Text("id")), _name(row.Text("name")), _catID(row.Unsigned("cat_idFK"))
    {}

    /// The friend's social-network id, sent in `receiver_ids`.
    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    /// The friend's picture is this cat's.
    std::uint32_t CatID() const { return _catID; }

private:
    std::string _id;
    std::string _name;
    std::uint32_t _catID;
};

} // namespace BosswickCom
