// The benchmarks' program. Started as `bench --cold-load SCENE`, it is instead the fresh process that
// `load/menu/cold` times: it loads the scene as the game's first frame would and says so on its output.
// Started as `bench --fight ENEMIES FRAMES`, it plays that many frames of `fight/ENEMIES`, untimed, for a
// profiler to count: the same frames every time.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/fight_scene.h"
#include "bench/loading.h"

namespace shabgard {
namespace {

int fightFor(int enemies, int frames) {
  FightScene fight(enemies, true);
  for (int i = 0; i < frames; ++i) {
    fight.frame();
    fight.rasteriseNew();
    if (fight.dueForTopUp()) fight.topUp();
  }
  return 0;
}

}  // namespace
}  // namespace shabgard

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--cold-load") return shabgard::loadColdAndSay(argv[2]);
  if (argc == 4 && std::string_view(argv[1]) == "--fight")
    return shabgard::fightFor(std::stoi(argv[2]), std::stoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
