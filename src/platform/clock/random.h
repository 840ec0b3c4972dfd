#pragma once

#include <cstdint>

#include "platform/core/service.h"

namespace shabgard {

/// A seeded stream of uniform numbers (SplitMix64), the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// From `min` up to but not including `max`; `min` when the range is empty.
  int between(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % width));
  }
  float between(float min, float max) { return min + (max - min) * ((next() >> 40) * 0x1p-24f); }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

/// The stream that the game's rules draw from. What is only seen or heard uses a `Random` of its own,
/// so that a run is the same with and without a display.
class GameRandom : public Random, public Service<GameRandom> {
 public:
  using Random::Random;
};

inline int randomInt(int min, int max) { return GameRandom::current().between(min, max); }
inline float randomFloat(float min, float max) { return GameRandom::current().between(min, max); }
inline bool oneIn(int chances) { return randomInt(0, chances) == 0; }

/// One entry of an array, or of a `List` (which may be empty).
template <class Items>
const auto& randomPick(const Items& items) {
  if constexpr (requires { items.size(); }) {
    return items[randomInt(0, static_cast<int>(items.size()))];
  } else {
    return items[randomInt(0, sizeof(items) / sizeof(items[0]))];
  }
}

}  // namespace shabgard
