// fight/N: one frame at 120 a second of the hero firing among N live enemies who chase him, on the shipped
// `ground` fixture: logic, animation, physics and building the draw list.

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>

#include "bench/frame_times.h"
#include "drive/driver.h"
#include "platform/input/input.h"
#include "platform/render/paint/draw_list.h"
#include "platform/render/screen.h"
#include "platform/scene/lookup.h"
#include "platform/scene/template.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

constexpr int kFramesPerSecond = 120;
/// Shipped enemies who fight on foot, in turn.
constexpr std::array kKinds = {"enemies/swordsman", "enemies/archer",  "enemies/pistol",
                               "enemies/rifleman",  "enemies/runner",  "enemies/shotgun",
                               "enemies/helmeted",  "enemies/cyborg",  "enemies/big"};
/// Frames between two shots of the hero's main gun.
constexpr int kFramesAShot = 12;
/// Frames between two top-ups, done outside the timing: the hero's health and rounds, and the enemies'
/// health, so that the fight keeps its size; any who died anyway are replaced.
constexpr int kFramesATopUp = 30;

class Fight {
 public:
  explicit Fight(int enemies) : enemies_(enemies), driver_(driverOptions(), kFramesPerSecond, sink_) {
    driver_.execute("scene ground");
    driver_.execute("wait 1.5");
    topUp();
    driver_.execute("wait 1");  // for all of them to wake and start the chase
  }

  /// One frame, with its draw list.
  const DrawList& frame() {
    if (++frame_ % kFramesAShot == 0) input().click("Fire");
    driver_.frames(1);
    return screen().compose();
  }

  bool dueForTopUp() const { return frame_ % kFramesATopUp == 0; }

  void topUp() {
    driver_.execute("set playermovement.health 100000");
    driver_.execute("set playermovement.ammo 30");
    const std::vector<Enemy*> live = all<Enemy>();
    for (Enemy* enemy : live) enemy->health = enemy->starthealth;
    for (int i = static_cast<int>(live.size()); i < enemies_; ++i) spawn(i);
  }

 private:
  /// On both sides of the hero, 12 to 72 units away, where each of them sees him.
  void spawn(int index) {
    const float side = index % 2 ? 1.f : -1.f;
    const float distance = 12 + static_cast<float>((index * 7) % 60);
    Enemy& enemy = *Template::named(kKinds[index % kKinds.size()]).spawn({side * distance, 0})->get<Enemy>();
    enemy.angerrange = 200;
    ++spawned_;
  }

  int enemies_;
  std::ostringstream sink_;
  Driver driver_;
  long long frame_ = 0;
  int spawned_ = 0;
};

void fight(benchmark::State& state) {
  Fight fight(static_cast<int>(state.range(0)));
  FrameTimes times;
  std::size_t batches = 0;
  for (auto _ : state) {
    const auto started = FrameTimes::Clock::now();
    batches = std::max(batches, fight.frame().batches.size());
    state.SetIterationTime(times.add(started));
    if (fight.dueForTopUp()) fight.topUp();
  }
  times.report(state);
  state.counters["batches"] = static_cast<double>(batches);
  state.counters["enemies"] = static_cast<double>(all<Enemy>().size());
}

BENCHMARK(fight)->Name("fight")->Arg(50)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace shabgard
