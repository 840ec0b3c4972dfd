#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Particles;

/// Lets a scene event make the hero turn his head.
class playerhead : public Component {
 public:
  Ref<Object> animator;  ///< The hero.

  void Head();
  void update() override;

  EXPOSE(animator, Head)
};

/// A ring that slows the enemies in it. Skills widen it and make it last; then it hides itself.
class enemySlower : public Component {
 public:
  float sec = 4;  ///< Seconds that it stays.
  Ref<Particles> ring;

  void start() override;
  void update() override;

  EXPOSE(sec, ring)

 private:
  Routine countdown_;
};

}  // namespace shabgard
