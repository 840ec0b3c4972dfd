#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Cloth that hangs from its object, drawn pointing down: it follows gravity, trails behind the figure's
/// motion and flutters. It saves keying capes and scarves in every clip.
class Sway : public Component {
 public:
  float wind = 0.2f;     ///< Pull toward the figure's back, against a gravity of 1.
  float drag = 0.1f;     ///< Pull for each unit a second of motion.
  float flutter = 6;     ///< Degrees, in a strong pull.
  float phase = 0;       ///< Lets a flutter run down a chain of pieces; in cycles.
  float backward = 120;  ///< How far it may swing each way, in degrees.
  float forward = 10;

  void enable() override { moving_ = false; }
  void lateUpdate() override;

  EXPOSE(wind, drag, flutter, phase, backward, forward)

 private:
  bool moving_ = false;  ///< `lastPosition_` is known.
  Vec2 lastPosition_;
  Vec2 velocity_;
  float cycles_ = 0;
};

}  // namespace shabgard
