#include "platform/clock/game_time.h"

#include <algorithm>

#include "platform/core/vec2.h"

namespace shabgard {
namespace {

/// After a longer stall the game slows down rather than pile up steps that it cannot catch up on.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kShortestStep = 0.0001f;

}  // namespace

void GameTime::beginFrame(double realSeconds) {
  const double gameSeconds = std::min(realSeconds, kLongestFrame) * std::max(scale, 0.f);
  realFrameTime_ = static_cast<float>(realSeconds);
  frameTime_ = static_cast<float>(gameSeconds);
  realNow_ += realSeconds;
  now_ += gameSeconds;
  unstepped_ += gameSeconds;
  ++frame_;
}

bool GameTime::nextStep() {
  stepTime = std::max(stepTime, kShortestStep);
  inStep_ = unstepped_ >= stepTime;
  if (inStep_) unstepped_ -= stepTime;
  return inStep_;
}

float GameTime::stepFraction() const { return clamp01(static_cast<float>(unstepped_ / stepTime)); }

}  // namespace shabgard
