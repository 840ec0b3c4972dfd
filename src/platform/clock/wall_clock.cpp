/*
 * Ticks are counted from either the system's clock or the frames' real time, with all skips added
 * on top.
 */
#include "platform/clock/wall_clock.h"

#include <chrono>

#include "platform/clock/game_time.h"

namespace shabgard {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, WallClock::kTicksPerSecond>>;
using namespace std::chrono_literals;

constexpr std::chrono::sys_days kFirstDay = 1y / 1 / 1;
constexpr std::chrono::sys_days kSimulatedStart = 2026y / 12 / 21;

// Fractions of a tick are cut off: 0.25 s gives 2,500,000.
std::int64_t toTicks(double seconds) {
  return static_cast<std::int64_t>(seconds * WallClock::kTicksPerSecond);
}

}  // namespace

std::int64_t WallClock::ticks() const {
  // `realNow` moves only in `beginFrame`, so a simulated clock stands still within a frame unless
  // `skip` is called.
  if (simulated_)
    return Ticks(kSimulatedStart - kFirstDay).count() + toTicks(gameTime().realNow()) + skipped_;
  return (std::chrono::floor<Ticks>(std::chrono::system_clock::now()) - kFirstDay).count() + skipped_;
}

void WallClock::skip(double seconds) { skipped_ += toTicks(seconds); }

}  // namespace shabgard
