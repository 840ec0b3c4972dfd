#pragma once

// Zones that show a hint or a button while it applies.

#include "platform/scene/component.h"

namespace shabgard {

/// Shows its hint while the hero is in its zone.
class sign : public Component {
 public:
  Ref<Object> uiobject;

  void start() override { uiobject->hide(); }
  void triggerStay(Shape& other) override;
  void triggerEnd(Shape&) override { uiobject->hide(); }
  EXPOSE(uiobject)
};

/// Shows its hint except while ground is in its zone, as when a crate has been pushed against a wall.
class cantmoveobj : public Component {
 public:
  Ref<Object> uiobject;

  void start() override { uiobject->show(); }
  void triggerStay(Shape& other) override;
  void triggerEnd(Shape&) override { uiobject->show(); }
  EXPOSE(uiobject)
};

/// Shows its hint while the hero is in its zone and faces the right way.
class carrysign : public sign {
 public:
  int x = 0, y = 0, z = 0;  ///< The hero's scale when he faces that way; `z` plays no part in the plane.
  Ref<Object> pl;           ///< The hero.

  void update() override;
  void triggerStay(Shape& other) override;
  EXPOSE_DERIVED(sign, x, y, z, pl)

 protected:
  /// The expected scale, mirrored when `side` is -1.
  Vec2 scaleFacing(float side) const { return {side * x, static_cast<float>(y)}; }
};

/// The same on an enemy, who can turn the sign about.
class finishersign : public carrysign {
 public:
  void left() { object().setScale(scaleFacing(-1)); }
  void right() { object().setScale(scaleFacing(1)); }
  EXPOSE_DERIVED(carrysign, left, right)
};

}  // namespace shabgard
