#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Kaveh's evil form in survival: while its object is shown it rides on the hero, whom the level makes only
/// when it starts, so that its fire and glow are his; the notice says so. Hiding it takes both away.
class EvilFormBody : public Component {
 public:
  Ref<Object> notice;  ///< Shown while the form lasts.

  void enable() override;
  void update() override;
  void disable() override;

  EXPOSE(notice)

 private:
  void ride();
};

}  // namespace shabgard
