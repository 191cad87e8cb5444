/*
 * Opens the settings window and checks its sliders, tick boxes and full-screen button, the credits
 * and help opened from it, and the tutorial note window. Controls are found on the stage by name,
 * a name in quotes being matched against shown text, and they are worked by real presses and
 * releases. The first test launches the game a second time, to tell what the local store keeps
 * from what lasts for one run only.
 */
#include "WindowsFixture.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/SettingsWindow.h"
#include "game/Windows/TutorialWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/CheckBox.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct SettingsWindowTest : WindowsFixture
{
    static WindowManager& Windows() { return WindowManager::Instance(); }
    static Platform::StageView View() { return {}; }
    static std::string Shown(std::string_view target) { return Cast<TextField>(*View().Find(target)).Text(); }
    static bool IsTicked(std::string_view box) { return Cast<CheckBox>(*View().Find(box)).IsSelected(); }

    /// Drags the head by some way, and lets go.
    void Drag(std::string_view head, double by)
    {
        // Aims at where the head is now, so drags can follow one another. The release point alone
        // carries the distance; no move is sent in between.
        const Point from = View().Aim(head);
        Host().Press(from);
        Host().Release(from + Point{by, 0});
    }
};

TEST_F(SettingsWindowTest, AStoredMuteShowsAnEmptyBoxAndTheLastVolume)
{
    Open<SettingsWindow>();
    Shot("settings");
    EXPECT_TRUE(Shows("\"Music\""));
    EXPECT_TRUE(Shows("\"Sound effects\""));
    EXPECT_TRUE(IsTicked("ChkBox"));
    Drag("Head", -40);
    EXPECT_EQ(Shown("txtTF"), "50");
    // The first box belongs to the music, as the stored IsSongMute below shows; the second is
    // reached as "ChkBox#2". Unticking means muting.
    ClickOn("ChkBox");
    ClickOn("closeBtn");
    EXPECT_EQ(SharedObjectManager::Instance().getData("IsSongMute"), Value(true)) << "Kept at once.";

    // A new run keeps the stored mute but not the volume: the music was dragged to 50 above, yet
    // it shows 70 below.
    Launch();
    AudioManager::Instance().addSong("Mobster", AudioConstants::MOBSTER);
    // The song is started in the new run and must come up silent, with the settings window not yet
    // opened.
    AudioManager::Instance().playSong(AudioConstants::MOBSTER);
    EXPECT_EQ(AudioManager::Instance().SongVolume(), 0);
    Open<SettingsWindow>();
    EXPECT_FALSE(IsTicked("ChkBox"));
    EXPECT_TRUE(IsTicked("ChkBox#2"));
    EXPECT_EQ(Shown("txtTF"), "70") << "The last volume of this run.";
    Drag("Head", 60);
    EXPECT_EQ(Shown("txtTF"), "70") << "Not draggable.";
}

TEST_F(SettingsWindowTest, TheFullScreenButtonSwitchesBackAndForthAndKeepsTheExactFit)
{
    // As start-up leaves a mobile device.
    TheStage().SetFullScreen(true);
    Open<SettingsWindow>();
    ClickOn("fullscreenBtn");
    EXPECT_FALSE(Host().Window().isFullScreen);
    EXPECT_EQ(TheStage().GetScaleMode(), ScaleMode::KeepProportions);

    // Entering full screen sets the exact fit, and leaving does not take it back. The mode thus
    // goes from KeepProportions to ExactFit and stays there after the third press.
    ClickOn("fullscreenBtn");
    EXPECT_TRUE(Host().Window().isFullScreen);
    EXPECT_EQ(TheStage().GetScaleMode(), ScaleMode::ExactFit);
    ClickOn("fullscreenBtn");
    EXPECT_FALSE(Host().Window().isFullScreen);
    EXPECT_EQ(TheStage().GetScaleMode(), ScaleMode::ExactFit);
    EXPECT_EQ(Sounds(), "");
}

TEST_F(SettingsWindowTest, CreditsAndHelpOpenOnTopAndOutlastIt)
{
    const auto settings = Open<SettingsWindow>();
    ClickOn("creditsBtn");
    Host().Wait(500);
    Shot("credits");
    EXPECT_EQ(Sounds(), "");
    // Taken down through the manager, since the credits lie over its own close button. The one
    // window left must be the credits.
    Windows().RemoveWindow(*settings);
    EXPECT_EQ(Windows().OpenCount(), 1U);
    EXPECT_TRUE(Shows("\"Purrweed Bosswick\""));
    ClickOn("closeBtn");
    EXPECT_EQ(Windows().OpenCount(), 0U);
    EXPECT_EQ(Sounds(), "CloseButtonClick");

    Open<SettingsWindow>();
    ClickOn("helpBtn");
    Host().Wait(500);
    Shot("settings-help");
    EXPECT_THAT(Shown("msgTf"), testing::StartsWith("Drag a slider"));
    EXPECT_EQ(Sounds(), "HelpButtonClick");
    // The first press closes the help on top, the second the settings window beneath it.
    ClickOn("closeBtn");
    ClickOn("closeBtn");
    EXPECT_EQ(Windows().OpenCount(), 0U);
}

TEST_F(SettingsWindowTest, ATutorialNoteCallsBackAndThenCloses)
{
    // The callback writes how many windows are open at the moment it runs. "open 1" proves that
    // the note is still there then, and the count of 0 afterwards that it closes next.
    Open<TutorialWindow>(Text(Strings::TUTORIAL_START_TEXT), Text(Strings::OK_TEXT),
                         Callback<>::Unowned([this] { Write("open " + std::to_string(Windows().OpenCount())); }));
    Shot("tutorial");
    EXPECT_THAT(Shown("speechTF"), testing::StartsWith("So you want to run this town, kid?"));
    EXPECT_DOUBLE_EQ(View().Find("bg")->Alpha(), 0.7);
    ClickOn("\"Got it\"");
    EXPECT_EQ(Trail(), "open 1");
    EXPECT_EQ(Windows().OpenCount(), 0U);
    EXPECT_EQ(Sounds(), "");
}

} // namespace
