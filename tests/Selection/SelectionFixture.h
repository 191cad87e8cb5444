#pragma once

#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "platform/Display/Sprite.h"

namespace Tests {

/// A game on canned replies, with the texts that the selection screens show, the button sounds, and room for a
/// screen: the account of `LoadAccount`, at level 12 with 50 goldfish and stamina 20 of 30.
class SelectionFixture : public CannedGameTest
{
protected:
    SelectionFixture();

    /// A new screen of that kind, shown at once.
    template <class Screen>
    Screen& Show()
    {
        auto screen = Platform::New<Screen>();
        TidbitEngine::ScreenManager::Instance().changeScene(*screen);
        Host().Wait(600);
        Sounds();
        return *screen;
    }

    /// The raids and gauntlets that the server would send, as rows of JSON.
    static void SetRaids(std::string_view rows);
    static void SetGauntlets(std::string_view rows);
    /// Opponents of the cat 1, one for each rank, named after it.
    static void SetOpponents(const std::vector<int>& ranks);

    /// The button made of that clip that answers with that id, or null when none shows.
    static Platform::Sprite* FindButton(std::string_view clip, std::string_view id);
    /// Clicks it where a player would; fails when it is missing or covered.
    void ClickButton(std::string_view clip, std::string_view id);
    /// The text shown in the window on top.
    static std::string Message(std::string_view field);
};

} // namespace Tests
