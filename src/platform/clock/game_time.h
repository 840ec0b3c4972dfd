#pragma once

#include <cstdint>

#include "platform/core/service.h"

namespace shabgard {

/// The passing of time: real time, game time (real time times the scale) and the fixed physics steps
/// that game time is cut into, whatever the display's rate. All times are in seconds.
class GameTime : public Service<GameTime> {
 public:
  static constexpr float kNormalStep = 0.02f;

  float scale = 1;  ///< 0 pauses the game.
  float stepTime = kNormalStep;
  int targetFrameRate = 60;
  bool keepScreenAwake = false;

  /// The game time that this frame covers; inside a physics step, the step.
  float frameTime() const { return inStep_ ? stepTime : frameTime_; }
  float realFrameTime() const { return realFrameTime_; }
  double now() const { return now_; }
  double realNow() const { return realNow_; }
  std::int64_t frame() const { return frame_; }
  /// How far the frame lies between the last physics step and the next, from 0 to 1.
  float stepFraction() const;

  void beginFrame(double realSeconds);
  /// Enters the next physics step if one is due; false once the frame's steps are done.
  bool nextStep();

  /// The game time that no physics step has taken yet: where the frames stand in the steps' cycle. A test
  /// sets it to start a scene at the same point of the cycle as another run did.
  double stepLeftover() const { return unstepped_; }
  void setStepLeftover(double seconds) { unstepped_ = seconds; }

 private:
  float frameTime_ = 0;
  float realFrameTime_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  double unstepped_ = 0;
  std::int64_t frame_ = 0;
  bool inStep_ = false;
};

inline GameTime& gameTime() { return GameTime::current(); }
inline float frameTime() { return gameTime().frameTime(); }

}  // namespace shabgard
