#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Objects/Reply.h"

#include <string_view>
#include <vector>

namespace BosswickCom {

/// What a reply changes in the model, read whole before any of it is applied:
///
///     ReplyChanges(reply).Block("Pets", *this, &PetsManager::ReadPets).Stats().Rewards().Apply();
///
/// Each block is read as it is named, and `Apply` puts them all in place, in that order. A block of the wrong type,
/// or a row that cannot be read, raises while the blocks are read, so that a reply is applied whole or not at all.
class ReplyChanges
{
public:
    /// What a reply that does not carry a block means.
    enum class IfMissing
    {
        Skip,        ///< Nothing changes for the block.
        ReadAsEmpty, ///< The block has no rows, and so empties its list.
        Refuse,      ///< The reply is refused whole: an error is raised.
    };

    /// The reply must outlive this.
    explicit ReplyChanges(const Value& reply) : _reply(reply) {}

    /// Reads the block, when the reply carries it, with the manager's `read`, which gives what applies it.
    template <class Manager>
    ReplyChanges& Block(std::string_view key, Manager& manager, Change (Manager::*read)(const Value& rows),
                        IfMissing ifMissing = IfMissing::Skip)
    {
        return ReadBlock(
            key, [&manager, read](const Value& rows) { return (manager.*read)(rows); }, ifMissing);
    }
    /// `AccountStats`, for `ChangeStats`.
    ReplyChanges& Stats(IfMissing ifMissing = IfMissing::Skip);
    /// `DailyRewards`, for `ResetRewards`.
    ReplyChanges& Rewards();

    /// Applies every block read, in the order in which they were named.
    void Apply() const;

private:
    using Reader = std::function<Change(const Value& rows)>;

    ReplyChanges& ReadBlock(std::string_view key, const Reader& read, IfMissing ifMissing);

    const Value& _reply;
    std::vector<Change> _changes;
};

} // namespace BosswickCom
