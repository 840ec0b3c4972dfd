#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace shabgard {

/// The times of single frames, reported as percentiles in milliseconds beside the mean.
class FrameTimes {
 public:
  using Clock = std::chrono::steady_clock;

  /// Records the time since `started` and returns it in seconds.
  double add(Clock::time_point started) {
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    seconds_.push_back(seconds);
    return seconds;
  }

  void report(benchmark::State& state) {
    if (seconds_.empty()) return;
    std::sort(seconds_.begin(), seconds_.end());
    const auto at = [&](double share) {
      return seconds_[std::min(seconds_.size() - 1, static_cast<std::size_t>(share * seconds_.size()))] * 1000;
    };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = seconds_.back() * 1000;
  }

 private:
  std::vector<double> seconds_;
};

}  // namespace shabgard
