#pragma once

#include "tests/Support/StandInRunTest.h"

namespace Tests {

/// The base of tests that run the game's server actions against the stand-in: the player, Tom Tabby, has the
/// friends 1001 to 1003 who play, and the run has loaded the texts, the game data and the account.
class StandInGameTest : public StandInRunTest
{
protected:
    static constexpr std::string_view PLAYER = "100001";

    StandInGameTest();

    /// Loads the texts, the game data and the account, creating it with the given cat the first time.
    void LoadGame(std::string_view catId = "1");
};

} // namespace Tests
