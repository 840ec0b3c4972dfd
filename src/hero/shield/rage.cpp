/*
 * Runs the rage from meter to effect. Hits reach the meter through the two free functions, update
 * unlocks the button once the fill reaches 1, and RAGEACTIVATE switches the rage on for melee and
 * hero, waits, and switches it off.
 */
#include "hero/shield/rage.h"

#include "hero/controller/hero_controller.h"
#include "hero/melee/melee.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace shabgard {

void countHitTaken() {
  if (auto* rage = find<RAGECOUNTER>()) rage->AddOnTakeDamage();
}

void countHitLanded() {
  if (auto* rage = find<RAGECOUNTER>()) rage->AddOnDamageDone();
}

void RAGECOUNTER::wake() {
  meter_ = object().get<Image>();
  button_ = object().get<Button>();
  emptyMeter();
}

void RAGECOUNTER::update() {
  if (meter_->fill < 1) return;
  button_->interactive = true;
  UiIndicatorflash->show();
}

Routine RAGECOUNTER::RAGEACTIVATE() {
  emptyMeter();
  UiIndicator->show();
  if (auto* melee = find<playercombat>()) melee->RAGEON();
  if (auto* hero = findHero()) hero->RAGEON();

  co_await wait(a);
  // Hits during the wait go on filling the meter; emptying it again discards that share.
  emptyMeter();
  UiIndicator->hide();
  UiIndicatorflash->hide();
  if (auto* melee = find<playercombat>()) melee->RAGEOF();
  if (auto* hero = findHero()) hero->RAGEOF();
}

void RAGECOUNTER::addToMeter(float share) { meter_->setFill(meter_->fill + share); }

void RAGECOUNTER::emptyMeter() {
  meter_->setFill(0);
  button_->interactive = false;
}

}  // namespace shabgard
