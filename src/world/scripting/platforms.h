#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// A moving platform: the hero is its child, and so moves with it, for as long as he touches it.
class platform : public Component {
 public:
  void collisionBegin(Shape& other) override;
  void collisionEnd(Shape& other) override;
};

/// A one-way platform that the hero can also drop through.
class platform_oneway : public Component {
 public:
  /// Lets things pass from above for a second.
  Routine DOWN();
  EXPOSE(DOWN)
};

}  // namespace shabgard
