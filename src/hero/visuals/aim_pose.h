#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Animator;

/// Makes the hero's body follow his aim while a gun is out. The aim turns only an unseen pivot at his
/// shoulders; after the clips have posed him, this leans him toward it and puts his hands on the marks that
/// hang from the pivot, so the gun lies on the aim whatever his legs are doing.
class AimPose : public Component {
 public:
  float hold = 1;     ///< How firmly the near hand keeps to the gun; clips that need the arm lower it.
  float support = 0;  ///< The same for the far hand; the aim layer raises it.

  List<Ref<Object>> guns;
  Ref<Animator> animator;
  Ref<Object> hips, torso, head;
  Ref<Object> mount;  ///< On the torso, above the pivot; kept upright.
  Ref<Object> axis;   ///< Below the pivot; its x axis is the aim.
  Ref<Object> gunHand, gunMark;
  Ref<Object> supportHand, supportMark;

  void lateUpdate() override;

  EXPOSE(hold, support, guns, animator, hips, torso, head, mount, axis, gunHand, gunMark, supportHand,
         supportMark)

 private:
  void lean(float weight);
};

}  // namespace shabgard
