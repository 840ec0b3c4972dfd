// fight/N: one frame at 120 a second of the hero firing among N live enemies who chase him: logic,
// animation, physics and building the draw list.

#include <benchmark/benchmark.h>

#include "bench/fight_scene.h"
#include "bench/frame_times.h"
#include "platform/render/paint/draw_list.h"

namespace shabgard {
namespace {

void fight(benchmark::State& state) {
  FightScene fight(static_cast<int>(state.range(0)), true);
  FrameTimes times;
  std::size_t batches = 0;
  int rasterised = 0;
  for (auto _ : state) {
    const auto started = FrameTimes::Clock::now();
    batches = std::max(batches, fight.frame().batches.size());
    state.SetIterationTime(times.add(started));
    rasterised += fight.rasteriseNew();
    if (fight.dueForTopUp()) fight.topUp();
  }
  times.report(state);
  state.counters["batches"] = static_cast<double>(batches);  // draw calls, in the most of any frame
  state.counters["rasterised"] = rasterised;                 // pictures new to the atlas after the start
  state.counters["enemies"] = fight.live();
}

BENCHMARK(fight)->Name("fight")->Arg(50)->Arg(200)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shabgard
