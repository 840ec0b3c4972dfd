#pragma once

#include "keys/codes.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Shows an object only at the nightmare difficulty.
class NIGHTMARE_OBJ : public Component {
 public:
  Ref<Object> nightmare;

  void start() override {
    if (difficultyIs(codes::kNightmare)) nightmare->show();
  }
  EXPOSE(nightmare)
};

}  // namespace shabgard
