#pragma once

// Small behaviours that keep scenery moving, or vary it from visit to visit.

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace shabgard {

class Animator;

/// Scrolls the picture of its tiled sprite.
class Waterfall : public Component {
 public:
  float speed = 0;  ///< Pictures a second.

  void update() override;
  EXPOSE(speed)
};

/// Tints a sprite with one of four colours at random.
class RANDOM_BACKCOLOR : public Component {
 public:
  int a = 0, a1 = 0, a2 = 0, a3 = 0;  ///< Their reds, 0 to 255.
  int b = 0, b1 = 0, b2 = 0, b3 = 0;  ///< Their greens.
  int c = 0, c1 = 0, c2 = 0, c3 = 0;  ///< Their blues.
  Ref<Object> back;

  void start() override;
  EXPOSE(a, a1, a2, a3, b, b1, b2, b3, c, c1, c2, c3, back)
};

/// Shows one of the hidden objects of its list at random.
class randomback : public Component {
 public:
  List<Ref<Object>> objects;

  void start() override;
  EXPOSE(objects)
};

/// Gives a sprite one of five materials at random.
class randommat : public Component {
 public:
  Ref<Object> sword;  ///< Has the sprite.
  List<Material> swordmat;
  int a = 0;  ///< The material picked.

  void start() override;
  EXPOSE(sword, swordmat, a)
};

/// Names an animator and leaves it as it is.
class randomizeAnim : public Component {
 public:
  Ref<Animator> anim;

  EXPOSE(anim)
};

}  // namespace shabgard
