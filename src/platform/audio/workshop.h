#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace shabgard {

namespace synthesis {
struct Recipe;
}

/// Synthesises on a thread of its own, so that no frame waits: the short sounds of a scene as it begins,
/// and any other sound when it is first asked for.
class Workshop {
 public:
  struct Made {
    const synthesis::Recipe* recipe;
    std::vector<std::int16_t> samples;
  };

  Workshop();
  ~Workshop();

  /// Makes this recipe next.
  void hurry(const synthesis::Recipe& recipe);
  /// Makes this one after those already ordered.
  void order(const synthesis::Recipe& recipe);
  /// What has been finished since the last call.
  std::vector<Made> collect();

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable ordered_;
  std::deque<const synthesis::Recipe*> orders_;
  std::vector<Made> made_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace shabgard
