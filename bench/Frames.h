#pragma once

#include "hosts/Headless/HeadlessHost.h"
#include "platform/Core/Frames.h"
#include "platform/Render/Renderer.h"

#include <benchmark/benchmark.h>

namespace Bench {

/// Runs one frame for each iteration, after the change of that frame, and counts the drawing that it takes.
template <class Change>
void RunFrames(benchmark::State& state, Hosts::HeadlessHost& host, Change change)
{
    using namespace Platform;
    const Renderer::Statistics before = PerRun<Renderer>().GetStatistics();
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        change(++frame);
        host.Loop().Tick(Frames::Next());
    }
    const Renderer::Statistics& after = PerRun<Renderer>().GetStatistics();
    const auto perFrame = [](std::int64_t count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["pixels"] = perFrame(after.pixelsRepainted - before.pixelsRepainted);
    state.counters["surfaces"] = perFrame(after.surfacesMade - before.surfacesMade);
}

} // namespace Bench
