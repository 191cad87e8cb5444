#pragma once

#include "tests/Support/StandInGameTest.h"

#include "game/Screens/GamePlayingScreen.h"
#include "game/UI/TutorialManager.h"

namespace Tests {

/// A run that has loaded a new player's game from the stand-in, with the button sounds and the local store, ready to
/// show the main screen.
class TownFixture : public StandInGameTest
{
protected:
    TownFixture();

    /// The game started again, as the player does on another day: a new run that loads the game from the stand-in
    /// as it is now, with the town's sounds and local store; in the web page when one is given.
    void StartAgain(Platform::Page* page = nullptr);
    /// The player has checked in today on the stand-in, so that the town opens no check-in window at entry. The
    /// stand-in has a new player's rank reward due half an hour after the account was made.
    void CheckInToday();

    /// A new main screen, shown at once.
    BosswickCom::GamePlayingScreen& ShowMain();
    /// The same, once in, without the windows that it opens and the tutorial's overlay, for a test about something
    /// else; the sounds are forgotten.
    BosswickCom::GamePlayingScreen& ShowMainAsItIs();
    static BosswickCom::GamePlayingScreen& Main();
    static BosswickCom::UserInterface& Hud();
    /// From the town's bottom bar to the screen of that button, once it has rolled in.
    void Enter(std::string_view button, std::string_view screen);
    /// The account's statistics as they are, but for those given.
    static void ChangeStats(const Platform::Record& changes);
    /// The player's statistics as a rich player's, with nine-digit amounts, at that level and rank.
    static void MakeRich(std::uint32_t level, std::uint32_t rank);
    /// The player has seen every note of the tutorial in this run, but that of `unseen`.
    static void SeeEveryNote(BosswickCom::TutorialManager::Step unseen = nullptr);

private:
    void SetUpTown();
};

} // namespace Tests
