#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Slow motion that wears off by itself. Physics takes shorter steps meanwhile, to stay smooth. A pause is
/// left alone, and the scene's end puts everything back.
class time_slow : public Component {
 public:
  float slowdownfactor = 0.05f;  ///< The time scale that it begins with.
  float slowdownlenght = 2;      ///< Real seconds in which the scale would climb from 0 to 1.

  void DoslowMotion();
  void update() override;
  void destroyed() override;
  EXPOSE(slowdownfactor, slowdownlenght, DoslowMotion)

 private:
  void setPace(float scale);

  bool slowed_ = false;
};

}  // namespace shabgard
