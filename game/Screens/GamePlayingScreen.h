#pragma once

#include "game/Screens/GameScreen.h"
#include "game/UI/UserInterface.h"

#include <array>

namespace BosswickCom {

/// The town: the screen from which the player reaches everything, and to which every feature screen returns. Each
/// arrival builds a new one, whose HUD shows the account as it is then. A player who has finished the tutorial may
/// find windows waiting at entry; one still in it is shown the tutorial instead.
class GamePlayingScreen : public GameScreen
{
public:
    /// A window that may open at entry, when its test holds.
    struct EntryWindow
    {
        bool (*isDue)();
        /// Such as `&OpenWindow<CheckInWindow>`.
        void (*opens)();
    };
    using EntryWindows = std::array<EntryWindow, 2>;

    /// In the order they open, each over the one before, as this run has them. A run starts from the game's table; a
    /// test may wire a row of its own before the screen is built.
    static EntryWindows& Entries();

    GamePlayingScreen();

    /// Plays the town's song, unless it plays already.
    void update() override;
    void unload() override;

private:
    void RunEntryChecks();

    Ref<UserInterface> _hud;
};

} // namespace BosswickCom
