/*
 * Runs the desktop host on SDL's substitute drivers, so that neither a speaker nor a screen is
 * needed. For sound, it plays a generated wave into a file and counts the samples at each level.
 * For the window, it fills SDL's event queue first and then runs the host until the game exits.
 * The drivers are chosen by environment variables, which must be set before SdlAudio or
 * DesktopHost is made.
 */
#include "hosts/Desktop/DesktopHost.h"
#include "hosts/Headless/Recorders.h"
#include "hosts/Headless/TemporaryFolder.h"
#include "platform/Core/Application.h"
#include "platform/Core/Timer.h"
#include "platform/Display/Stage.h"
#include "platform/Text/TextEditor.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

namespace {

using namespace Platform;
using namespace Hosts;

constexpr int RATE = 44100;
// About 91 ms at 44100 samples a second, counted per channel.
constexpr int SAMPLES = 4000;
// Divides evenly by 2 and 4, so the volumes 0.5 and 0.25 give exactly 8000 and 4000.
constexpr std::int16_t LEVEL = 16000;

/// A WAV file of one steady level, in which every sample that reaches the speaker can be counted.
std::string SteadySound()
{
    std::string file;
    // Appends a tag and then the words as they lie in memory, which is the WAV byte order on a
    // little-endian machine.
    const auto add = [&](std::string_view tag, std::initializer_list<std::uint32_t> words) {
        file += tag;
        for (const std::uint32_t word : words)
            file.append(reinterpret_cast<const char*>(&word), 4);
    };
    add("RIFF", {36 + SAMPLES * 4});
    // Two 16-bit fields share a word, the first in the low half: 1 | 2 << 16 is PCM with two
    // channels, and 4 | 16 << 16 is four bytes a frame with 16 bits a sample.
    add("WAVEfmt ", {16, 1 | 2 << 16, RATE, RATE * 4, 4 | 16 << 16});
    add("data", {SAMPLES * 4});
    for (int i = 0; i < SAMPLES; ++i)
        add("", {LEVEL | LEVEL << 16});
    return file;
}

/// Plays into a file until the sound has begun and ended, and counts the samples at each level.
std::map<int, int> Recorded(const std::function<void(Audio&, const Asset&)>& play)
{
    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "speaker";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const std::string bytes = SteadySound();
    const Asset sound{"Sounds/Steady.ogg", bytes};
    RecordedDevice device;
    SdlAudio audio(device);
    play(audio, sound);

    // The sound is 44 + 16000 bytes, and eight times that is 128352 bytes, or about 0.7 seconds of
    // output. Three plays, the longest sound counted to its end, take 48000 bytes and fit well
    // within that.
    for (const auto before = std::filesystem::file_size(output);
         std::filesystem::file_size(output) < before + 8 * bytes.size();)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::map<int, int> counts;
    std::ifstream file(output, std::ios::binary);
    // Reads one frame of left and right at a time and counts the left sample only.
    for (std::array<std::int16_t, 2> sample{}; file.read(reinterpret_cast<char*>(sample.data()), 4);)
        ++counts[sample[0]];
    // Level 0 is the silence around the sound.
    counts.erase(0);
    EXPECT_THAT(device.log, testing::IsEmpty());
    return counts;
}

TEST(DesktopAudio, PlaysAsOftenAndAsLoudAsAsked)
{
    using Counts = std::map<int, int>;
    EXPECT_EQ(Recorded([](Audio& audio, const Asset& sound) { audio.Play(1, sound, 1, 0.5); }),
              (Counts{{LEVEL / 2, SAMPLES}}));
    EXPECT_EQ(Recorded([](Audio& audio, const Asset& sound) { audio.Play(1, sound, 3, 0.25); }),
              (Counts{{LEVEL / 4, 3 * SAMPLES}}));

    // Three loops start at volume 0. Two are stopped, and then the volume is raised on those, on
    // channel 3, and on channel 4, which never played. Only channel 3 may be heard: two channels
    // at half volume would add up to 16000.
    Counts heard = Recorded([](Audio& audio, const Asset& sound) {
        for (const int channel : {1, 2, 3})
            audio.Play(channel, sound, 999, 0);
        audio.Stop(1);
        audio.Stop(2);
        for (const int channel : {1, 2, 3, 4})
            audio.SetVolume(channel, 0.5);
    });
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(LEVEL / 2, testing::Gt(2 * SAMPLES))));
}

TEST(DesktopAudio, WithoutADeviceTheGameRunsSilent)
{
    // No driver has this name, so the audio cannot open. Two channels are used, yet a single
    // message is expected.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    RecordedDevice device;
    SdlAudio audio(device);
    for (const int channel : {1, 2}) {
        audio.Play(channel, {"Sounds/Song.ogg", ""}, 999, 1);
        audio.SetVolume(channel, 0.5);
        audio.Stop(channel);
    }
    EXPECT_THAT(device.log, testing::ElementsAre(testing::HasSubstr("no sound")));
}

void Push(SDL_Event event)
{
    SDL_PushEvent(&event);
}

TEST(DesktopWindow, BringsClicksAndKeysToTheStageAndWakesForTimers)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const TemporaryFolder folder;
    DesktopHost host({}, folder.Path(), true);
    const auto field = Stage::Current().AddChild(New<TextField>());
    field->SetPosition(400, 300);
    field->Editor().SetEditable(true);

    // Kept out here so that the timer is still held after the listener returns.
    Ref<Timer> exit;
    Application& application = Application::Current();
    std::string focus;
    application.AddListener(Events::ACTIVATE, {&application, [&] { focus += "activate "; }});
    application.AddListener(Events::DEACTIVATE, {&application, [&] { focus += "deactivate "; }});
    // No event follows the Back key, so the loop has to wake by itself for the timer; otherwise
    // RunUntilExit would not return.
    application.AddListener(Events::KEY_DOWN, {&application, [&](Event& event) {
                                                   if (event.As<KeyEvent>().key == Key::Back)
                                                       exit = Timer::After(50, {&application, &Application::Exit});
                                               }});

    // The point lies 10 inside the field on both axes and gives it the focus, which the text below
    // needs.
    Push(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 410, .y = 310}});
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 410, .y = 310}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    Push({.text = {SDL_TEXTINPUT, 0, 0, "Zoëy"}});
    // Takes the y off again.
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    // In the mobile run mode, Escape is the Back key.
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    host.RunUntilExit();
    EXPECT_EQ(field->Text(), "Zoë");
    EXPECT_EQ(focus, "deactivate activate ");
}

} // namespace
