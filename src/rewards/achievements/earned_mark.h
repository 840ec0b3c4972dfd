#pragma once

#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

/// Shows whether a reward's flag is set, each time its object is shown: `earned` while it is, `locked` until.
class EarnedMark : public Component {
 public:
  FlagKey flag;
  Ref<Object> earned, locked;

  void enable() override;

  EXPOSE(flag, earned, locked)
};

}  // namespace shabgard
