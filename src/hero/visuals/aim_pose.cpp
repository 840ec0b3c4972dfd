#include "hero/visuals/aim_pose.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/content/table.h"
#include "platform/figure/reach.h"

namespace shabgard {
namespace {

/// The shares of the aim's angle by which his torso leans and his head tilts, from the group `aim` of
/// `tables/hero/tuning.yaml`.
struct Lean {
  float torso, head;
  EXPOSE(torso, head)
};

const Lean& leanShares() {
  static const auto kLean = tuning<Lean>("hero/tuning", "aim");
  return kLean;
}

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
  torso->setLocalAngle(torso->localAngle() + aim * leanShares().torso);
  head->setLocalAngle(head->localAngle() + aim * leanShares().head);
}

}  // namespace shabgard
