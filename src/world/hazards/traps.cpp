/*
 * Hurts the hero by three kinds of trap that share the circle search of AreaAttack. One strikes as
 * it breaks, one runs a cycle of waiting and striking while it is touched, and one bites at a
 * steady rate from its start.
 */
#include "world/hazards/traps.h"

#include "hero/controller/hero_controller.h"
#include "keys/tags.h"
#include "platform/render/sprite.h"

namespace shabgard {

void enemytrapdes::collisionBegin(Shape& other) {
  constexpr float kBrokenSeconds = 0.25f;
  const Object& met = other.object();
  if (met.hasTag(tags::kHero) || met.hasTag(tags::kGround) || met.hasTag(tags::kEnemy)) {
    effect.spawnAt(attackpoint);
    if (missle.cleared() && met.hasTag(tags::kHero)) Attack();
    // The object lasts another quarter of a second, so its circle and sprite are switched off now,
    // to keep it from colliding or being seen meanwhile.
    if (auto* circle = object().get<Circle>()) circle->setEnabled(false);
    if (auto* sprite = object().get<Sprite>()) sprite->setEnabled(false);
    object().destroy(kBrokenSeconds);
  }
  ondes.fire();
}

void enemytrapdes::Attack() {
  for (auto* hero : victims<playermovement>(enemylayers)) hero->takedamage(static_cast<float>(attackdamage));
}

void enemytrap_sabet::collisionStay(Shape&) {
  if (attacktime.cleared()) spring();
}

Routine enemytrap_sabet::spring() {
  // Set before the first wait, because contact keeps calling in. With `sec` at 0.5 the strike
  // falls after 0.5 seconds, on whoever is in the circle then, and the trap can be set off again
  // after 1.
  attacktime = true;
  co_await wait(sec);
  for (auto* hero : victims<playermovement>(enemylayers)) hero->takedamage(attackdamage);
  co_await wait(sec);
  attacktime = false;
}

void enemytrap_sabet::ATTAKFORTRAP() {
  for (auto* hero : victims<playermovement>(enemylayers)) {
    if (hero->object().hasTag(tags::kHero)) hero->takedamage(attackdamage);
  }
}

void poisondmg::start() {
  // UpdatePois() waits before each bite, so the first is made here: a rate of 2 bites at 0, 2 and
  // 4 seconds.
  bite();
  UpdatePois();
}

Routine poisondmg::UpdatePois() {
  while (true) {
    co_await wait(poisontickrate);
    bite();
  }
}

void poisondmg::bite() {
  for (auto* hero : victims<playermovement>(playerlayers)) hero->takedamagemohit(attackdamage);
}

}  // namespace shabgard
