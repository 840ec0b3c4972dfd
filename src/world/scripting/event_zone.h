#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// A zone that fires a scene event a moment after it is entered. By its `type` it also heals the enemy that
/// enters, or is a mine that blows up the space ship once.
class collisionDoEvent : public Component {
 public:
  std::string type = "f";  ///< "h" heal zone, "mine", "minedead" spent mine; anything else a plain zone.
  Flag entop;              ///< Enemies set off the plain zone, not the hero.
  Event thishappend;
  Template space_explo;
  Ref<Object> spaceinsta;  ///< Where the mine's explosion appears.
  float speed = 0;         ///< The intensity of `shacker`.

  void triggerBegin(Shape& other) override;
  /// Shakes the camera.
  void shacker(float seconds);
  EXPOSE(type, entop, thishappend, space_explo, spaceinsta, speed, shacker)

 private:
  // Each tells whether the visitor had an effect.
  bool meet(Object& visitor);
  static bool heal(Object& visitor);
  bool blowUp(Object& visitor);
};

}  // namespace shabgard
