/*
 * Raises and lowers the hero's shield from one button, and locks that button while a broken shield
 * is being replaced. A press moves the hero to the guard layer and halts him; Reset() puts him
 * back on his own layer and lets him move again. `b` gates both ends: while it is 1, neither a
 * press nor a release does anything.
 */
#include "hero/shield/shield_button.h"

#include "hero/controller/hero_controller.h"
#include "hero/shield/shield.h"
#include "hero/skills.h"
#include "keys/hero.h"
#include "keys/layers.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

constexpr int kRaiseSound = 0, kLowerSound = 1;
constexpr int kQuickRepairRank = 16;

}  // namespace

void shield::start() {
  b = 0;
  // From prestige rank 16 the wait is a second shorter: a stored 10 becomes 9.
  a = prefs().get(keys::shieldCooldown) - (hasPrestige(kQuickRepairRank) ? 1 : 0);
  player = findHero();
}

void shield::update() {
  if (pointerDown && pointerDownTimer >= requiredHoldTime) Reset();
}

void shield::press() {
  player = findHero();
  if (b != 0 || !player || player->isDead() || object().layer() == layers::kEvade) return;
  pointerDown = true;
  player->object().setLayer(layers::kGuard);
  player->stop();
  player->shieldwepoff();
  player->animator->setTrigger("shield");
  player->animator->resetTrigger("shieldoff");
  shieldsnd->playClip(sound[kRaiseSound]);
  if (auto* worn = player->object().getInChildren<shieldeffect>()) worn->raise();
}

void shield::release() {
  if (b == 0) Reset();
}

void shield::Reset() {
  pointerDown = false;
  pointerDownTimer = 0;
  player = findHero();
  if (!player) return;
  player->object().setLayer(layers::kHero);
  player->runandwalk();
  player->shieldwepon();
  player->animator->resetTrigger("shield");
  player->animator->setTrigger("shieldoff");
  shieldsnd->playClip(sound[kLowerSound]);
  if (auto* worn = player->object().getInChildren<shieldeffect>()) worn->SHIELDTURNOFF();
}

Routine shield::DONERESET() {
  // The lock comes first, so that a finger still on the button does nothing when it lifts: the
  // Reset() here has lowered the shield already.
  setLocked(true);
  Reset();
  co_await wait(a);
  setLocked(false);
  shieldsnd->playClip(sound[kRaiseSound]);
  if (player) player->ShieldFturnon();
}

void shield::setLocked(bool locked) {
  b = locked ? 1 : 0;
  NOTAVAILAIBLE->setActive(locked);
  if (auto* surface = object().get<Image>()) surface->touchable = !locked;
}

}  // namespace shabgard
