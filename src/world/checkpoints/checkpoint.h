#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class CHECKPOINTMNG;

/// A zone at which the level resumes after a death, once the hero has touched it. The hardest difficulty
/// has none.
class checkpoint : public Component {
 public:
  bool CHECK2 = false;  ///< The level's second checkpoint.
  Ref<CHECKPOINTMNG> gm;
  int a = 0;  ///< 1 once touched.

  void start() override;
  void triggerBegin(Shape& other) override;
  EXPOSE(CHECK2, gm, a)
};

}  // namespace shabgard
