#pragma once

#include "tests/Support/StandInGameTest.h"

#include "game/Screens/GamePlayingScreen.h"

namespace Tests {

/// A run that has loaded a new player's game from the stand-in, with the button sounds and the local store, ready to
/// show the main screen.
class TownFixture : public StandInGameTest
{
protected:
    TownFixture();

    /// A new main screen, shown at once.
    BosswickCom::GamePlayingScreen& ShowMain();
    static BosswickCom::GamePlayingScreen& Main();
    static BosswickCom::UserInterface& Hud();

    /// The sounds that began since the last call.
    std::vector<std::string> Sounds();
    /// Writes the stage as a picture into the folder that BOSSWICK_SHOTS names, when it names one, to be looked at.
    void Shot(std::string_view name);
};

} // namespace Tests
