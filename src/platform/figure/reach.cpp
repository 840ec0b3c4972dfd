/*
 * Poses an arm of two bones by the law of cosines. The bone lengths and the distance to the goal
 * make a triangle, whose angles give both joints.
 */
#include "platform/figure/reach.h"

#include <algorithm>

#include "platform/scene/object.h"

namespace shabgard {
namespace {

/// The angle of a triangle between the sides `a` and `b`.
float angleBetween(float a, float b, float opposite) {
  // Out of reach, the cosine leaves its range: sides 1 and 1 against 3 give -3.5, clamped to -1,
  // so 180 degrees and a straight arm.
  return toDegrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f)));
}

void turn(Object& bone, float degrees, float weight) {
  // The remainder takes the short way round: from 170 to -170 it turns by 20, not by -340.
  bone.setLocalAngle(bone.localAngle() + std::remainder(degrees - bone.localAngle(), 360.f) * weight);
}

}  // namespace

void reach(Object& hand, const Object& target, float weight) {
  Object* forearm = hand.parent();
  Object* arm = forearm ? forearm->parent() : nullptr;
  if (weight <= 0 || !arm || !arm->parent()) return;

  const Affine goal = arm->parent()->toWorld().inverse() * target.toWorld();
  const Vec2 toGoal = goal.origin - arm->localPosition();
  const float upper = forearm->localPosition().length();
  const float lower = hand.localPosition().length();
  const float span = toGoal.length();
  if (upper * lower * span == 0) return;

  const float shoulder = toGoal.angle() + 90 - angleBetween(upper, span, lower);
  const float elbow = 180 - angleBetween(upper, lower, span);
  turn(*arm, shoulder, weight);
  turn(*forearm, elbow, weight);
  // Angles add up along the chain, so the hand takes off what both joints have turned.
  turn(hand, goal.xAxis.angle() - shoulder - elbow, weight);
}

}  // namespace shabgard
