/*
 * Holds two small helpers. One looks up the tagged hero every frame, so that an event can trigger
 * his head animation; the other adjusts a ring to the player's skills at start and hides it when
 * its time is up.
 */
#include "hero/melee/melee_helpers.h"

#include "keys/armoury.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/shapes.h"
#include "platform/render/particles.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr FlagKey kWideRingSkill = keys::classSkill("ms", 29), kLastingRingSkill = keys::classSkill("ms", 31);
constexpr float kWideRadius = 20;
constexpr float kLastingSeconds = 8;

}  // namespace

void playerhead::update() { animator = findByTag(tags::kHero); }

void playerhead::Head() {
  if (auto* hero = animator->get<Animator>()) hero->setTrigger("head");
}

void enemySlower::start() {
  if (prefs().isSet(kLastingRingSkill)) sec = kLastingSeconds;

  auto* reach = object().get<Circle>();
  if (!reach || !prefs().isSet(kWideRingSkill)) return;
  // The particles grow in step with the reach: from a radius of 10, growth is 2 and both sizes
  // double.
  const float growth = kWideRadius / reach->radius;
  ring->size = {ring->size.least * growth, ring->size.most * growth};
  reach->radius = kWideRadius;
}

void enemySlower::update() {
  // Once a countdown has ended, a ring that is shown again starts a new one.
  if (!countdown_.running()) countdown_ = after(sec, [this] { object().hide(); });
}

}  // namespace shabgard
