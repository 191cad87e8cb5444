/*
 * Keeps one headless run for a test and checks it when it ends. `Restart` ends the current run
 * before it begins the next, so a replaced run passes the same checks as the last one. The other
 * helpers click on the stage or read the run's sounds and picture, and so need a run that has not
 * ended.
 */
#include "tests/Support/RunTest.h"

#include "hosts/Native/CairoGraphics.h"
#include "main/GameAssets.h"
#include "platform/Data/Json.h"
#include "platform/Display/Shape.h"
#include "platform/Display/StageView.h"

#include <cstdlib>
#include <filesystem>

using namespace Platform;

namespace Tests {

RunTest::~RunTest()
{
    EndRun();
}

void RunTest::Restart(Hosts::HeadlessSettings settings, std::vector<Asset> moreAssets)
{
    EndRun();
    // The old host is gone by now, so its list of assets can be replaced.
    _assets = std::move(moreAssets);
    _assets.insert(_assets.end(), GameAssets().begin(), GameAssets().end());
    settings.assets = _assets;
    _host.emplace(settings);
}

void RunTest::EndRun()
{
    if (!_host)
        return;
    // The log belongs to the host and has to be read before the host goes; objects are counted
    // afterwards, since the run's own live until then.
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    _host.reset();
    EXPECT_EQ(Object::LiveCount(), 0U) << "Objects have outlived their run.";
}

Ref<Sprite> RunTest::AddBox(Sprite& parent, const Rect& rect, Color color)
{
    auto box = New<Sprite>();
    // The shape starts at zero and the sprite carries the place, so `box->x` style positions match
    // the rectangle's.
    box->AddChild(New<Shape>(Rect{0, 0, rect.width, rect.height}, color));
    box->SetPosition(rect.x, rect.y);
    return parent.AddChild(box);
}

std::string RunTest::Sounds()
{
    std::string sounds;
    for (const auto& [channel, playing] : std::exchange(Host().Audio().channels, {}))
        sounds += (sounds.empty() ? "" : " ") + playing.sound;
    return sounds;
}

void RunTest::Shot(std::string_view name)
{
    const char* folder = std::getenv("BOSSWICK_SHOTS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    Hosts::CairoGraphics::WritePng(Host().Picture(), std::filesystem::path(folder) / (std::string(name) + ".png"));
}

void RunTest::ClickOn(std::string_view target)
{
    Host().Click(Platform::StageView().Aim(target));
}

bool RunTest::Shows(std::string_view target)
{
    return Platform::StageView().Shows(target);
}

std::vector<std::uint32_t> RunTest::ScreenPixels()
{
    std::vector<std::uint32_t> copy;
    Host().Picture().Edit([&](Pixels pixels) { copy.assign(pixels.values.begin(), pixels.values.end()); });
    return copy;
}

Color RunTest::ColorAt(int x, int y)
{
    Color color = 0;
    // Rows follow one another: in a picture 800 wide, the point (5, 2) is value 1605. The mask
    // drops the top byte, so the result compares with a plain colour.
    Host().Picture().Edit([&](Pixels pixels) { color = pixels.values[y * pixels.size.width + x] & 0xFFFFFF; });
    return color;
}

} // namespace Tests

// GoogleTest finds these printers by the argument's type, so they have to be in that type's
// namespace.
void Platform::PrintTo(const Point& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void Platform::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << " by " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

void Platform::PrintTo(const Value& value, std::ostream* out)
{
    *out << Json::Write(value);
}
