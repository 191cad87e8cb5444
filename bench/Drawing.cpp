#include "Frames.h"
#include "hosts/Headless/HeadlessHost.h"
#include "main/GameAssets.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Frames.h"
#include "platform/Display/Stage.h"
#include "platform/Render/Renderer.h"
#include "platform/Text/TextField.h"

#include <benchmark/benchmark.h>

using namespace Platform;
using Hosts::HeadlessHost;

namespace {

/// The town behind 30 shadowed pictures and 30 shadowed texts. Gives one of the pictures.
Ref<Clip> BuildScene()
{
    constexpr std::array PICTURES{"Cat_mc1", "GoldFish", "CashBag", "Purrweed"};
    Stage& stage = Stage::Current();
    stage.AddChild(Clip::Create("BosswickBackground"));
    Ref<Clip> picture;
    for (int i = 0; i < 30; ++i) {
        const int column = i % 6;
        const int row = i / 6;
        const auto text = stage.AddChild(New<TextField>());
        text->SetFormat({.size = 20, .color = 0xFFF4DC});
        text->SetAutoSize(AutoSize::Left);
        text->SetText("Level " + std::to_string(i * 137));
        text->SetPosition(30 + column * 155, 100 + row * 125);
        text->SetFilters({DropShadow()});

        picture = stage.AddChild(Clip::Create(PICTURES[i % PICTURES.size()]));
        picture->SetSize(96, 96);
        picture->SetPosition(text->X(), text->Y() - 96);
        picture->SetFilters({DropShadow()});
    }
    return picture;
}

/// Watches the window, as a real one is, with the pointer over the stage.
template <class Change>
void RunFrames(benchmark::State& state, HeadlessHost& host, Change change)
{
    host.Window().isWatched = true;
    host.Hover(Stage::AREA.Center());
    Bench::RunFrames(state, host, change);
}

/// The yardstick: one half-transparent paint of a picture over the whole stage.
void StageBlend(benchmark::State& state)
{
    HeadlessHost host({GameAssets()});
    BuildScene();
    const Surface& picture = host.Picture();
    const auto target = CurrentHost().graphics.CreateSurface(picture.Size());
    for ([[maybe_unused]] auto _ : state)
        target->Draw(picture, {}, 0.5, Sampling::Fast);
}

/// One of the 60 moves across the others. At most 2 times `StageBlend`.
void SceneFrame(benchmark::State& state)
{
    HeadlessHost host({GameAssets()});
    const auto moving = BuildScene();
    RunFrames(state, host, [&](int frame) { moving->SetPosition(frame * 3 % 860, frame * 2 % 540); });
}

/// Nothing changes, so nothing is drawn.
void IdleFrame(benchmark::State& state)
{
    HeadlessHost host({GameAssets()});
    BuildScene();
    RunFrames(state, host, [](int) {});
}

/// Everything is built and drawn afresh, as when a screen opens.
void SceneOpening(benchmark::State& state)
{
    HeadlessHost host({GameAssets()});
    RunFrames(state, host, [](int) {
        Stage::Current().RemoveChildren();
        BuildScene();
    });
}

} // namespace

BENCHMARK(StageBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneOpening)->Unit(benchmark::kMicrosecond);
