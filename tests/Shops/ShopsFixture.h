#pragma once

#include "tests/Support/CannedGameTest.h"

#include "game/Screens/GameScreen.h"

#include <string>

namespace Tests {

/// The left bar's small windows on canned replies: the player's account of `LoadAccount`, the texts that the windows
/// show, a lottery, four potions and the button sounds, over a screen on which windows open.
class ShopsFixture : public CannedGameTest
{
protected:
    ShopsFixture();

    /// The lottery row of a reply, with the fields given in place of its own.
    static Platform::Record LotteryRow(const Platform::Record& changes = {});
    static void SetLottery(const Platform::Record& changes = {});

    /// Shows a new screen, which holds the windows, in place of the last.
    void ShowScreen();
    /// What the text field that a player finds by that target holds.
    static std::string Shown(std::string_view target);
    static std::size_t OpenWindows();
};

} // namespace Tests
