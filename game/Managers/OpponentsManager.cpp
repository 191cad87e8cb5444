/*
 * Builds opponents from server rows, each with the picture of its cat wrapped in a sprite of its
 * own, and keeps them in a list from which one can be removed by id.
 */
#include "game/Managers/OpponentsManager.h"

#include "game/Managers/CatsManager.h"

#include <algorithm>

namespace BosswickCom {

Ref<Opponent> OpponentsManager::Read(const Value& row)
{
    try {
        const Row fields(row);
        const Ref<Bitmap> picture = CatsManager::Instance().GetImage(fields.Unsigned("cat_idFK"));
        if (!picture)
            return nullptr;
        auto clip = New<Sprite>();
        clip->AddChild(picture);
        return New<Opponent>(fields, std::move(clip));
    } catch (const std::exception&) {
        return nullptr;
    }
}

void OpponentsManager::AddOpponent(const Value& row)
{
    if (Ref<Opponent> opponent = Read(row))
        _opponents.push_back(std::move(opponent));
}

void OpponentsManager::ResetOpponents(const Value& rows)
{
    ReadOpponents(rows)();
}

Change OpponentsManager::ReadOpponents(const Value& rows)
{
    return Replacing(_opponents, rows, &OpponentsManager::Read);
}

bool OpponentsManager::RemoveOpponent(const std::string& id)
{
    // Searches from the back, so of two entries with the same id the later one goes.
    const auto found = std::find_if(_opponents.rbegin(), _opponents.rend(),
                                    [&](const Ref<Opponent>& opponent) { return opponent->ID() == id; });
    if (found == _opponents.rend())
        return false;
    // The base of a reverse iterator lies one past its element. In a, b, c with b found,
    // `found.base()` is at c, and stepping on first gives b.
    _opponents.erase(std::next(found).base());
    return true;
}

} // namespace BosswickCom
