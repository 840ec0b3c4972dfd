// load/level and load/menu: a scene loaded cold, in a new engine, up to its first frame drawn, with every
// picture that the frame needs rasterised as a window's first frame would have it.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/all_components.h"
#include "drive/driver.h"
#include "platform/engine/engine.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace shabgard {
namespace {

/// The level that was the slowest of all to load, when each was measured (docs/performance.md).
constexpr const char* kLargestLevel = "lvl17";

void load(benchmark::State& state, const char* scene) {
  addAllComponents();
  for (auto _ : state) {
    auto engine = std::make_unique<Engine>(driverOptions());
    scenes().load(scene);
    engine->switchScene();
    engine->frame(1.0 / 60);
    screen().warm();
    benchmark::DoNotOptimize(screen().compose().batches.size());
    screen().atlas().upload([](const Atlas::Upload&) {});
    state.counters["atlas_MiB"] = static_cast<double>(screen().atlas().pixelCount() * 4) / (1 << 20);
    state.counters["atlas_pages"] = static_cast<double>(screen().atlas().pages().size());
    state.PauseTiming();  // the next load is cold, but the last one's ending is not part of it
    engine.reset();
    state.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(load, level, kLargestLevel)->Name("load/level")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, menu, "menu")->Name("load/menu")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shabgard
