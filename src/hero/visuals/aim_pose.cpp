#include "hero/visuals/aim_pose.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/figure/reach.h"

namespace shabgard {
namespace {

// The shares of the aim's angle.
constexpr float kTorsoLean = 0.3f;
constexpr float kHeadTilt = 0.4f;

}  // namespace

void AimPose::lateUpdate() {
  const bool armed = std::ranges::any_of(guns, [](const Ref<Object>& gun) { return gun->activeSelf(); });
  if (!armed) return;
  // A paused animator leaves the last frame's lean in place.
  if (animator->live()) lean(hold);
  mount->setLocalAngle(-hips->localAngle() - torso->localAngle());
  reach(*gunHand, *gunMark, hold);
  reach(*supportHand, *supportMark, hold * support);
}

void AimPose::lean(float weight) {
  const Object* pivot = axis->parent();
  if (!pivot) return;
  const float aim = std::remainder(pivot->localAngle() + axis->localAngle(), 360.f) * weight;
  torso->setLocalAngle(torso->localAngle() + aim * kTorsoLean);
  head->setLocalAngle(head->localAngle() + aim * kHeadTilt);
}

}  // namespace shabgard
