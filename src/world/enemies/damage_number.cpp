/*
 * Starts a damage number's animation and hides it after half a second, and each frame gives it the
 * opposite horizontal sign to its enemy's scale.
 */
#include "world/enemies/damage_number.h"

#include "platform/animation/animator.h"

namespace shabgard {

Routine textrotation::randoman() {
  constexpr float kShownSeconds = 0.5f;
  if (auto* animator = object().get<Animator>()) animator->setTrigger("tg0");
  co_await wait(kShownSeconds);
  object().hide();
}

void textrotation::update() {
  if (!EN) return;
  if (EN->scale() == Vec2{-x, y}) object().setScale({x, y});
  if (EN->scale() == Vec2{x, y}) object().setScale({-x, y});
}

}  // namespace shabgard
