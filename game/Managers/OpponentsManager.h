#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/Opponent.h"

namespace BosswickCom {

/// The other players whom the player may attack, as the server chose them last.
class OpponentsManager : public GameManager<OpponentsManager>
{
public:
    OpponentsManager() : GameManager("OpponentsManager") {}

    /// Leaves out, without a word, an opponent whose cat has no picture or whose row cannot be read.
    void AddOpponent(const Value& row);
    void ResetOpponents(const Value& rows);
    Change ReadOpponents(const Value& rows);
    /// Whether there was one to remove.
    bool RemoveOpponent(const std::string& id);
    void RemoveAllItems() { _opponents.clear(); }
    Catalogue<Opponent>& OpponentsArray() { return _opponents; }

private:
    static Ref<Opponent> Read(const Value& row);

    Catalogue<Opponent> _opponents;
};

} // namespace BosswickCom
