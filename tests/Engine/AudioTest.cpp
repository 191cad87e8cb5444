/*
 * Plays songs and sound effects in a simulated run and reads back the channels that still sound,
 * partly by moving the volume sliders with the pointer. AudioTest opens the shared store and
 * registers its sounds in Launch(), which a test may call again to stand for the program's next
 * run. Sounding() turns the channels into one line of text, so a single expectation covers sound,
 * repeats and volume. The folder belongs to the fixture, so what the first launch stores is still
 * there for the second.
 */
#include "tests/Support/RunTest.h"

#include "engine/Assets/Volume/SongSlider.h"
#include "engine/Assets/Volume/SoundFxSlider.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;

struct AudioTest : RunTest
{
    AudioTest() { Launch(); }

    void Launch()
    {
        Restart({.dataDir = folder.Path()},
                {{"Sounds/Swing.ogg", ""}, {"Sounds/Fight.ogg", ""}, {"Sounds/Pop.ogg", ""}});
        // The mute settings are kept in this store, which throws when it is read before a name has
        // been set.
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        Audio().addSong("Swing", "SWING");
        Audio().addSong("Fight", "FIGHT");
        // The key SWING is taken by now and keeps its first sound: playing SWING still gives
        // Swing, not Fight.
        Audio().addSong("Fight", "SWING");
        Audio().addSoundFX("Pop", "POP");
    }

    static AudioManager& Audio() { return AudioManager::Instance(); }

    /// Each sound that has not been stopped, with its repeats and volume.
    std::string Sounding()
    {
        for (const auto& [channel, playing] : Host().Audio().channels) {
            if (!playing.isStopped)
                Write(playing.sound + "*" + std::to_string(playing.times) + "@" + Value(playing.volume).ToText());
        }
        return Trail();
    }

    template <class Slider>
    Ref<Slider> Open(double y = 100)
    {
        auto slider = New<Slider>();
        slider->SetPosition(100, y);
        return TheStage().AddChild(slider);
    }

    static Point Aim(std::string_view target) { return Platform::StageView().Aim(target); }
    static std::string Shown() { return Cast<TextField>(*Platform::StageView().Find("txtTF")).Text(); }

    void Drag(double by, std::string_view head = "Head")
    {
        const Point from = Aim(head);
        Host().Press(from);
        // The release is 200 px lower and off the head, so a drag must follow the pointer sideways
        // only. The hover that follows would move the head again if the drag had not ended.
        Host().Release(from + Point{by, 200});
        Host().Hover({0, 0});
    }

    Hosts::TemporaryFolder folder;
};

TEST_F(AudioTest, OneSongPlaysAtATime)
{
    Audio().ResumeSong();
    Audio().playSong("UNKNOWN");
    Audio().playSong("SWING");
    // Ignored, because Swing is still sounding. Stopping a key other than the playing one changes
    // nothing either.
    Audio().playSong("FIGHT");
    Audio().stopSong("POP");
    EXPECT_EQ(Sounding(), "Swing*999@0.7");

    Audio().stopSong("FIGHT");
    Audio().playSong("FIGHT");
    Audio().PauseSong();
    EXPECT_EQ(Sounding(), "");
    // Set while the song is paused: 1.5 is held to 1 and applied on resuming. The second resume
    // opens no second channel.
    Audio().SetSongVolume(1.5);
    Audio().ResumeSong();
    Audio().ResumeSong();
    EXPECT_EQ(Sounding(), "Fight*999@1");
}

TEST_F(AudioTest, EffectsOverlapAndTheVolumeReachesTheLatest)
{
    // SWING names a song, so as an effect it plays nothing and two channels remain. The later one
    // takes the new volume and is also the one that stopSoundFX ends.
    for (const char* key : {"POP", "SWING", "POP"})
        Audio().playSoundFX(key);
    Audio().SetSoundFxVolume(0.2);
    EXPECT_EQ(Sounding(), "Pop*1@0.5 Pop*1@0.2");
    Audio().stopSoundFX("POP");
    EXPECT_EQ(Sounding(), "Pop*1@0.5");
}

TEST_F(AudioTest, DraggingSetsTheVolumeOfOneSliderOnly)
{
    Audio().playSong("SWING");
    const auto slider = Open<SongSlider>();
    Open<SoundFxSlider>(200);
    EXPECT_EQ(Shown(), "70");
    EXPECT_EQ(Platform::StageView().Find("Head")->X(), 140);

    // The full range spans 200 px: the head at 140 stands for 0.7, and 39 px to the left gives 101
    // / 200 = 50.5 %, rounded to 51.
    Drag(-39);
    EXPECT_EQ(Shown(), "51");
    EXPECT_EQ(Sounding(), "Swing*999@0.51");
    Drag(500);
    Drag(-500, "Head#2");
    EXPECT_EQ(Audio().SongVolume(), 1);
    EXPECT_EQ(Audio().SoundFxVolume(), 0);

    Host().Press(Aim("Head"));
    slider->RemoveFromParent();
    Host().Release({0, 0});
    // Index 0 puts it before the effects slider again, so Shown() finds its text first and not the
    // other's 0.
    TheStage().AddChildAt(*slider, 0);
    EXPECT_EQ(Shown(), "100") << "Taking it off ends the drag, and putting it back sets it up afresh.";
}

TEST_F(AudioTest, MutingIsKeptForTheNextRun)
{
    Audio().playSong("SWING");
    Open<SongSlider>();
    Open<SoundFxSlider>(200);
    Drag(20);
    Host().Click(Aim("ChkBox"));
    Host().Click(Aim("ChkBox#2"));
    EXPECT_EQ(Sounding(), "Swing*999@0");
    EXPECT_EQ(Audio().LastSongVolume, 0.8);
    EXPECT_FALSE(Audio().ChkBoxSoundFxSelect);

    Launch();
    Audio().playSong("SWING");
    Audio().playSoundFX("POP");
    EXPECT_EQ(Sounding(), "Swing*999@0 Pop*1@0");
    Open<SongSlider>();
    // Dragging has no effect while muted. The mute outlived the relaunch but the 0.8 did not, so
    // 0.7 shows and comes back on unmuting.
    Drag(-50);
    EXPECT_EQ(Shown(), "70");

    Host().Click(Aim("ChkBox"));
    EXPECT_EQ(Audio().SongVolume(), 0.7);
    EXPECT_EQ(SharedObjectManager::Instance().getData("IsSongMute"), Value(false));
    Drag(-50);
    EXPECT_EQ(Audio().SongVolume(), 0.45);

    Open<SoundFxSlider>(200);
    Host().Click(Aim("ChkBox#2"));
    EXPECT_EQ(Audio().SoundFxVolume(), 0.5);
}

TEST_F(AudioTest, ALabelStandsBesideTheCheckBox)
{
    const auto slider = Open<SongSlider>();
    slider->setLabel("Music", TextFormat{.size = 24}, "00ccff", false);
    const auto& label = Cast<TextField>(*Platform::StageView().Find("\"Music\""));
    const Rect box = Platform::StageView().Find("ChkBox")->Bounds();
    EXPECT_EQ(label.Position(), (Point{box.Right(), box.Center().y - label.TextHeight() / 2}));
    EXPECT_EQ(label.Filters(), std::vector<Filter>{Glow{0x00CCFF}});
    EXPECT_EQ(slider->Bounds().y, 100);
}

// Based on RunTest, since AudioTest opens the store before a test body begins.
TEST_F(RunTest, TheStoreMustBeOpenedFirst)
{
    SharedObjectManager& store = SharedObjectManager::Instance();
    EXPECT_EQ(ErrorOf([&] { store.getData("a"); }), "Error: call setSharedObject first");
    store.setSharedObject("Game");
    store.setData("a", false);
    // A stored false still counts as set.
    EXPECT_TRUE(store.isSet("a"));
    store.ClearAll();
    EXPECT_FALSE(store.isSet("a"));
}

} // namespace
