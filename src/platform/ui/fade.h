#pragma once

#include "platform/scene/component.h"

namespace shabgard {

struct Placed;

/// Makes its object and all below it translucent. It does not change what takes touches.
class Fade : public Component {
 public:
  float alpha = 1;

  EXPOSE(alpha)
};

/// Eases its object in each time that it is shown, in real time, and can take it away again.
class Appear : public Component {
 public:
  float seconds = 0.2f;
  float scale = 1;       ///< The size that it starts at.
  Vec2 from;             ///< The offset that it starts at.
  float stay = 0;        ///< When above 0, it leaves after that long and hides its object.
  bool removes = false;  ///< On leaving, it destroys the object.

  void enable() override { age_ = 0; }
  void update() override;
  void restyle(Placed& placed) const;

  EXPOSE(seconds, scale, from, stay, removes)

 private:
  float age_ = 0;
};

}  // namespace shabgard
