#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Light;
class Sound;

/// A hidden item, tagged "collectable". It is found, once and for all, when the detector light has rested on
/// it for two seconds.
class Collecting_item : public Component {
 public:
  std::string cl_name = "collect0";  ///< The flag that it sets.
  bool Xdif = false;                 ///< It exists only at the extreme difficulty.
  bool inside = true;                ///< The light is on it.
  Ref<Animator> an;
  Ref<Sound> sound;

  void start() override;
  /// The light has reached it.
  void DoneCollect();
  /// The light has left it.
  void StopCollect();
  EXPOSE(cl_name, Xdif, inside, an, sound, DoneCollect, StopCollect)

 private:
  Routine beFound();
};

/// The detector light: the zone of the hero's flashlight.
class FIND_COLLECTABLE : public Component {
 public:
  Ref<Light> light2;

  void start() override;
  void triggerBegin(Shape& other) override;
  void triggerEnd(Shape& other) override;
  void disable() override;
  EXPOSE(light2)
};

}  // namespace shabgard
