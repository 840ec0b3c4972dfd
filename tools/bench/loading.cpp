// load/level and load/menu: a scene loaded cold, in a new engine, up to its first frame drawn, with every
// picture that the frame needs rasterised as a window's first frame would have it. load/menu/cold does the
// same in a fresh process, which has read no content file yet: from the process's start to that frame.

#include "bench/loading.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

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

/// Up to the scene's first frame drawn, all its pictures made.
std::unique_ptr<Engine> loadScene(const char* scene) {
  auto engine = std::make_unique<Engine>(driverOptions());
  scenes().load(scene);
  engine->switchScene();
  engine->frame(1.0 / 60);
  screen().warm();
  benchmark::DoNotOptimize(screen().compose().batches.size());
  screen().atlas().upload([](const Atlas::Upload&) {});
  return engine;
}

void load(benchmark::State& state, const char* scene) {
  addAllComponents();
  for (auto _ : state) {
    auto engine = loadScene(scene);
    state.counters["atlas_MiB"] = static_cast<double>(screen().atlas().pixelCount() * 4) / (1 << 20);
    state.counters["atlas_pages"] = static_cast<double>(screen().atlas().pages().size());
    state.PauseTiming();  // the next load is cold, but the last one's ending is not part of it
    engine.reset();
    state.ResumeTiming();
  }
}

/// From the spawn of `bench --cold-load SCENE` to its word that the scene is drawn.
void loadCold(benchmark::State& state, const char* scene) {
  for (auto _ : state) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = "/proc/self/exe", flag = "--cold-load", name = scene;
    char* arguments[] = {self.data(), flag.data(), name.data(), nullptr};
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ) != 0)
      throw std::runtime_error("the benchmark cannot start itself again");
    ::close(pipe[1]);
    char said = 0;
    const bool loaded = ::read(pipe[0], &said, 1) == 1;
    const auto ended = std::chrono::steady_clock::now();
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!loaded || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the cold load failed");
    state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
  }
}

BENCHMARK_CAPTURE(load, level, kLargestLevel)->Name("load/level")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load, menu, "menu")->Name("load/menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(loadCold, menu, "menu")
    ->Name("load/menu/cold")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int loadColdAndSay(const char* scene) {
  addAllComponents();
  const auto engine = loadScene(scene);
  std::fputs("loaded\n", stdout);
  std::fflush(stdout);
  std::_Exit(0);  // the tearing down is no part of the load
}

}  // namespace shabgard
