// The benchmarks' program. Started as `bench --cold-load SCENE`, it is instead the fresh process that
// `load/menu/cold` times: it loads the scene as the game's first frame would and says so on its output.

#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/loading.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--cold-load") return shabgard::loadColdAndSay(argv[2]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
