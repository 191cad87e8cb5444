#pragma once

#include "game/Objects/Reply.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// A slot of the squad: from which level it opens, and what opening it with a friend costs.
class SquadMemberUnlockInfo : public Object
{
public:
    explicit SquadMemberUnlockInfo(const Row& row)
        : _id(row.Text("id")), _cost(row.Unsigned("cost")), _levelUnlocked(row.Unsigned("unlockLevel"))
    {}

    /// A member fills the slot whose id is its `UnlockID` written as text.
    const std::string& ID() const { return _id; }
    /// Goldfish.
    std::uint32_t Cost() const { return _cost; }
    std::uint32_t LevelUnlocked() const { return _levelUnlocked; }

private:
    std::string _id;
    std::uint32_t _cost;
    std::uint32_t _levelUnlocked;
};

} // namespace BosswickCom
