#pragma once

#include "game/Objects/Reply.h"
#include "platform/Display/Bitmap.h"

namespace BosswickCom {

/// A friend who plays: one who fills a slot of the squad, or one who may be chosen for a slot.
class SquadMember : public Object
{
public:
    /// `picture` is the snapshot of the friend's cat, which the member shares with others of that cat; none for a cat
    /// without a picture.
    SquadMember(const Row& row, std::uint32_t unlockID, Ref<PixelBuffer> picture)
        : _id(row.Text("id")), _unlockID(unlockID), _name(row.Text("name")), _level(row.Unsigned("level")),
          _health(row.Unsigned("health")), _maxHealth(row.Unsigned("maxHealth")), _attack(row.Real("attack")),
          _defense(row.Real("defense")), _picture(std::move(picture))
    {}

    /// Sent as `memberId`.
    const std::string& ID() const { return _id; }
    /// The slot that the friend fills; 0 for a friend who may be chosen.
    std::uint32_t UnlockID() const { return _unlockID; }
    /// The character's name.
    const std::string& Name() const { return _name; }
    std::uint32_t Level() const { return _level; }
    std::uint32_t Health() const { return _health; }
    std::uint32_t MaxHealth() const { return _maxHealth; }
    double Attack() const { return _attack; }
    double Defense() const { return _defense; }
    /// A bitmap of its own on every read, or none for a cat without a picture. A copy costs little: a buffer holds what
    /// was drawn into it.
    Ref<Bitmap> CatImage() const { return _picture ? New<Bitmap>(_picture->Clone()) : nullptr; }

private:
    std::string _id;
    std::uint32_t _unlockID;
    std::string _name;
    std::uint32_t _level;
    std::uint32_t _health;
    std::uint32_t _maxHealth;
    double _attack;
    double _defense;
    Ref<PixelBuffer> _picture;
};

} // namespace BosswickCom
