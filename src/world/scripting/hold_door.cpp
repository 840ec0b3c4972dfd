/*
 * Times a press on a button: the finger sets a flag, each step adds to a timer while it is set,
 * and the timer fires onLongClick until Reset.
 */
#include "world/scripting/hold_door.h"

#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"

namespace shabgard {
namespace {

constexpr float kHoldPerStep = 0.22f;

}  // namespace

void hold_door::start() { player = findByTag(tags::kHero); }

void hold_door::fingerDown(const Finger&) {
  poseHero("door");
  pointerDown = true;
  magicopen->play();
}

void hold_door::Reset() {
  poseHero("idle");
  pointerDown = false;
  pointerDownTimer = 0;
}

// A button hidden under the finger would otherwise come back held.
void hold_door::disable() {
  if (pointerDown) Reset();
}

void hold_door::step() {
  if (!pointerDown) return;
  pointerDownTimer += kHoldPerStep;
  if (pointerDownTimer < requiredHoldTime) return;
  onLongClick.fire();
  // Taking off 1, not requiredHoldTime, makes the threshold set the first delay alone. With a
  // threshold of 1, the fifth step brings 1.10, fires and keeps 0.10 for the next round.
  pointerDownTimer -= 1;
}

void hold_door::UporDown() {
  const Vec2 at = door->localPosition();
  if (upordown == "u" && at.y < maxYUP) door->setLocalPosition({at.x, at.y + speed});
  if (upordown == "d" && at.y > maxYDOWN) door->setLocalPosition({at.x, at.y - speed});
}

void hold_door::poseHero(std::string_view trigger) {
  if (auto* animator = player->get<Animator>()) animator->setTrigger(trigger);
}

}  // namespace shabgard
