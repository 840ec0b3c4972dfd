#include "sturdiness/wander.h"

namespace shabgard {
namespace {

constexpr int kShares = 4;

/// Random taps, sticks and back keys from each shipped scene, the scenes dealt into shares that run side by
/// side. The seed is the scene's place in the list.
class RandomPlay : public WanderTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, NoSceneCrashesTrapsOrOverspends) {
  const std::vector<std::string> scenes = shippedScenes();
  ASSERT_GT(scenes.size(), 3u);
  for (std::size_t i = GetParam(); i < scenes.size() && !HasFatalFailure(); i += kShares) {
    wander(scenes[i], walkLength(60, 300), i + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, RandomPlay, testing::Range(0, kShares));

}  // namespace
}  // namespace shabgard
