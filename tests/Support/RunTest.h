#pragma once

#include "hosts/Headless/HeadlessHost.h"
#include "platform/Display/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Tests {

/// The base of tests that need a run on the headless host.
/// A test fails if it leaves a line in the log, such as an uncaught error, or an object alive.
class RunTest : public testing::Test
{
protected:
    RunTest() { Restart(); }
    ~RunTest() override;

    /// Ends the run and begins another, with the game's assets and these.
    void Restart(Hosts::HeadlessSettings settings = {}, std::vector<Platform::Asset> moreAssets = {});
    void EndRun();

    Hosts::HeadlessHost& Host() { return *_host; }
    static Platform::Stage& TheStage() { return Platform::Stage::Current(); }

    /// A sprite that holds a filled rectangle, at the rectangle's place in the parent.
    static Platform::Ref<Platform::Sprite> AddBox(Platform::Sprite& parent, const Platform::Rect& rect,
                                                  Platform::Color color = 0xFFFFFF);

    /// A callback that writes its word into the trail.
    template <class... Args>
    Platform::Callback<Args...> Note(const std::string& word)
    {
        return Platform::Callback<Args...>::Unowned([this, word] { Write(word); });
    }
    Platform::Listener Hear(const std::string& word) { return Note<Platform::Event&>(word); }
    void Write(const std::string& word) { _trail += (_trail.empty() ? "" : " ") + word; }

    /// The words written since the last call.
    std::string Trail() { return std::exchange(_trail, ""); }
    std::vector<std::string> TakeLog() { return std::exchange(Host().Device().log, {}); }

    /// The sounds that began since the last call, by their assets' names, with a blank between each two.
    std::string Sounds();
    /// Writes the stage as a picture into the folder that BOSSWICK_SHOTS names, when it names one, to be looked at.
    void Shot(std::string_view name);

    /// Clicks what a player would find by that target, as `bosswick-drive` does.
    void ClickOn(std::string_view target);
    static bool Shows(std::string_view target);

    std::vector<std::uint32_t> ScreenPixels();
    Platform::Color ColorAt(int x, int y);

private:
    std::vector<Platform::Asset> _assets;
    std::optional<Hosts::HeadlessHost> _host;
    std::string _trail;
};

/// The text of the error that a function raises, or "no error".
template <class F>
std::string ErrorOf(const F& function)
{
    try {
        function();
        return "no error";
    } catch (const Platform::Error& error) {
        return error.what();
    }
}

} // namespace Tests

namespace Platform {

void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

} // namespace Platform
