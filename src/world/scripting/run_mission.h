#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class playermovement;

/// The clock of a timed run: a bar that fills step by step, and kills the hero when it is full.
class runmission : public Component {
 public:
  Ref<Image> filldead;
  float a = 0;       ///< Seconds between two steps, before the difficulty changes it.
  float b = 0.017f;  ///< Fill added in a step.
  Ref<playermovement> pl;

  void start() override;
  void update() override;
  EXPOSE(filldead, a, b, pl)

 private:
  Routine fillUp();
};

}  // namespace shabgard
