#pragma once

#include "game/Managers/GameManager.h"

namespace BosswickCom {

/// Loads the whole game data in one request, and hands each row to the manager of its catalogue, and the server's
/// time to the clock.
class GameDataManager : public GameManager<GameDataManager>
{
public:
    GameDataManager() : GameManager("GameDataManager") {}

    /// Calls back without arguments. A load after the first starts from empty catalogues.
    void GetGameData(const std::string& id, Callback<> success, Callback<> failure);

private:
    void GameData_Complete(const Value& reply);
    void GameData_Failed(const std::string& error);
    void Fail();

    Callback<> _success;
    Callback<> _failure;
    bool _hasLoaded = false;
};

} // namespace BosswickCom
