#pragma once

// Small behaviours that decide how long an object lasts and where it hangs in the scene.

#include "platform/scene/component.h"

namespace shabgard {

/// Destroys its object some time after it starts.
class destroys : public Component {
 public:
  float destroyTime = 2;

  void start() override { object().destroy(destroyTime); }
  EXPOSE(destroyTime)
};

/// Hides an object `sec` after every frame in which this is enabled.
class disable : public Component {
 public:
  Ref<Object> a;  ///< What to hide.
  float sec = 4;
  Flag bldeffect;  ///< It is a splash of blood on the screen: the next splash is let through.

  void update() override { hideLater(); }
  EXPOSE(a, sec, bldeffect)

 private:
  Routine hideLater();
};

/// Hides several objects `sec` after every frame in which this is enabled.
class disablelist : public Component {
 public:
  List<Ref<Object>> a;  ///< What to hide.
  float sec = 4;

  void update() override;
  EXPOSE(a, sec)
};

/// Shows another object when its own is destroyed.
class Ondestroy : public Component {
 public:
  Ref<Object> tick1;  ///< What to show.

  void destroyed() override { tick1->show(); }
  EXPOSE(tick1)
};

/// Sets its children, and then itself, free at the top of the scene.
class detach : public Component {
 public:
  void start() override;
};

/// Snaps its object onto its parent's origin.
class Z_CHECK : public Component {
 public:
  void start() override;
};

/// Keeps the first object that bears it across scene loads; later ones stay with their scenes.
class player : public Component {
 public:
  static inline Ref<Object> instance;

  void wake() override;
};

}  // namespace shabgard
