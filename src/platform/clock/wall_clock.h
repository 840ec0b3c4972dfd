#pragma once

#include <cstdint>

#include "platform/core/service.h"

namespace shabgard {

/// The date and time, in ticks of 100 ns since 0001-01-01 (UTC). A simulated clock starts at a fixed
/// date and follows the frames, so that a script gives the same result every day.
class WallClock : public Service<WallClock> {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  explicit WallClock(bool simulated) : simulated_(simulated) {}

  std::int64_t ticks() const;
  void skip(double seconds);

 private:
  bool simulated_;
  std::int64_t skipped_ = 0;
};

inline WallClock& wallClock() { return WallClock::current(); }

}  // namespace shabgard
