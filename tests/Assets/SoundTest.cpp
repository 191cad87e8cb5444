/*
 * Decodes every registered sound through SDL_mixer and measures the samples, without needing a
 * real sound device. The set of names must match the lists exactly, and then each sound must be
 * long enough, neither too quiet nor too loud, below full scale and free of a jump at its ends.
 * SetUp opens the mixer in a fixed format, and the arithmetic of the other methods depends on that
 * format.
 */
#include "hosts/Desktop/SdlSubsystem.h"
#include "platform/Core/Assets.h"
#include "tests/Support/RunTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <numeric>

namespace Tests {
namespace {

using namespace Platform;

class SoundTest : public RunTest
{
protected:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    void SetUp() override
    {
        // Has to be set before the audio subsystem starts, which is when the driver is picked. The
        // override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_TRUE(_audio.emplace(SDL_INIT_AUDIO).IsStarted());
        // The final 0 allows no change of format, so the mixer converts to exactly this rate,
        // channel count and float type. Samples relies on it when it reads the buffer as floats.
        ASSERT_EQ(Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, CHANNELS, 1024, nullptr, 0), 0) << SDL_GetError();
    }

    void TearDown() override
    {
        // The subsystem is a member and so ends after this, once the mixer has let go of it.
        Mix_CloseAudio();
        Mix_Quit();
    }

    /// As the game decodes it, with the channels in turn.
    static std::vector<float> Samples(const Asset& sound)
    {
        const std::shared_ptr<Mix_Chunk> chunk(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(sound.bytes.data(), static_cast<int>(sound.bytes.size())), true),
            Mix_FreeChunk);
        if (!chunk)
            throw Error(SDL_GetError());
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        // The length is in bytes: a tenth of a second is 35280 bytes, or 8820 floats. They are
        // copied because the chunk is freed on return.
        return {first, first + chunk->alen / sizeof(float)};
    }

    /// The level of the loudest tenth of a second, in decibels below full scale.
    static double Loudness(std::span<const float> samples)
    {
        // That is 8820 samples. The windows overlap by half, so a loud moment that falls across
        // the edge of one lies more fully in the next.
        constexpr std::size_t WINDOW = RATE * CHANNELS / 10;
        double most = 0;
        for (std::size_t start = 0; start < samples.size(); start += WINDOW / 2) {
            const auto part = samples.subspan(start, std::min(WINDOW, samples.size() - start));
            // The mean of the squares. A shorter last part is still divided by the whole window,
            // so a very brief sound counts as quieter.
            most = std::max(most, std::inner_product(part.begin(), part.end(), part.begin(), 0.0) / WINDOW);
        }
        // The squares make the factor 10 and not 20: a steady 0.1 has a mean of 0.01 and gives
        // -20. Silence gives minus infinity, which fails the lower bound of the test.
        return 10 * std::log10(most);
    }

private:
    std::optional<Hosts::SdlSubsystem> _audio;
};

TEST_F(SoundTest, EverySoundIsHeardAndNeitherClipsNorClicks)
{
    const std::set<std::string_view> songs{"Mobster", "FightBreaksOut"};
    const std::set<std::string_view> effects{
        "LevelUpFx",         "MenuSelectionClick", "PagingBtnClick", "ButtonClick",      "CloseButtonClick",
        "ConfirmBtnClicked", "HelpButtonClick",    "CatDeath",       "HealFX",           "UpperCut",
        "HighKick",          "RoundKick",          "SpinKick",       "ComboPunch",       "GunShots",
        "BulletHit",         "FireBallFX",         "FireBallBurst",  "GrenadeExplosion", "PowerUpFX",
        "ShieldFX",          "CollectShiny",       "BuyGoldFishFX",  "RatBite",          "GoblinPunch",
        "KnightSwing",       "RatDeath",           "GoblinDeath",    "KnightDeath",      "BomberFlyBy",
        "BombWhistle",       "BombExplosion"};
    const Assets::Index& sounds = Assets::Current().SoundClasses();
    std::set<std::string_view> names;
    std::ranges::transform(sounds, std::inserter(names, names.end()), [](const auto& sound) { return sound.first; });
    std::set<std::string_view> expected = effects;
    expected.insert(songs.begin(), songs.end());
    EXPECT_EQ(effects.size(), 32);
    EXPECT_EQ(names, expected);

    for (const auto& [name, file] : sounds) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = Samples(*file);
        // At least 3969000 samples for a song and more than 1764 for an effect. The assertion also
        // ends the test on an empty sound, before its first and last samples are read.
        ASSERT_GT(samples.size(), RATE * CHANNELS * (songs.contains(name) ? 45 : 0.02));
        EXPECT_THAT(Loudness(samples), testing::AllOf(testing::Gt(-30), testing::Lt(-6)));
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.95);

        const float first = samples.front();
        // The channels alternate, so this is the left one of the last pair, to match the first
        // sample.
        const float last = samples[samples.size() - CHANNELS];
        // A song is judged by the step from its end back to its start, so ending at 0.20 and
        // starting at 0.21 is fine. An effect has to be near zero at both ends.
        EXPECT_LT(songs.contains(name) ? std::abs(last - first) : std::max(std::abs(first), std::abs(last)), 0.03);
    }
}

} // namespace
} // namespace Tests
