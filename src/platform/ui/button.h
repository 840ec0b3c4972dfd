#pragma once

#include "platform/audio/clip.h"
#include "platform/ui/pointer.h"

namespace shabgard {

struct Placed;

/// Sinks under a finger and raises `click` when that is lifted on it.
class Button : public PointerTarget {
 public:
  Event click;
  Clip sound;
  /// While false it is dimmed, and swallows the touches of its whole object.
  bool interactive = true;
  bool onPress = false;  ///< Clicks as the finger lands, as the controls of a fight must.

  void fingerDown(const Finger& finger) override;
  void fingerMove(const Finger& finger) override { pressed_ = finger.inside; }
  void fingerUp(const Finger& finger) override;
  void enable() override { sunk_ = 0; }
  void update() override;
  void restyle(Placed& placed) const;

  /// Does what a tap does.
  void activate();

  EXPOSE(key, click, sound, interactive, onPress, activate)

 private:
  bool pressed_ = false;
  float sunk_ = 0;  ///< From 0 to 1.
};

}  // namespace shabgard
