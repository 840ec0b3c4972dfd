#include "hero/controls/heat_button.h"

#include "platform/clock/game_time.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

// Shares of the heat bar, for each shot and for each frame at rest.
constexpr float kFlameHeat = 0.0035f, kMinigunHeat = 0.01f, kCooling = 0.0025f;

// Seconds between the minigun's shots.
constexpr float kSlowestInterval = 0.6f, kFastestInterval = 0.1f, kSpinUp = 0.025f;

}  // namespace

void HoldClick::update() {
  if (pointerDown) {
    fireWhenDue();
  } else {
    addHeat(-kCooling);
  }
  if ((FLAMETHROWR || MINIGUN) && fillheat->fill >= 1) overheat();
}

void HoldClick::fireWhenDue() {
  pointerDownTimer += frameTime();
  if (pointerDownTimer < requiredHoldTime) return;
  if (!onLongClick.empty()) {
    onLongClick.fire();
    addHeat(FLAMETHROWR ? kFlameHeat : kMinigunHeat);
  }
  if (!MINIGUN) return;
  pointerDownTimer = 0;
  // Half a step of slack, since twenty steps do not add up exactly.
  if (requiredHoldTime > kFastestInterval + kSpinUp / 2) requiredHoldTime -= kSpinUp;
}

void HoldClick::addHeat(float heat) {
  if (FLAMETHROWR || MINIGUN) fillheat->setFill(fillheat->fill + heat);
}

void HoldClick::overheat() {
  heatcontrol->show();
  fillheat->setFill(0);
  Reset();
  if (MINIGUN) ONLONGCLICKRESET.fire();
}

void HoldClick::release() {
  Reset();
  if (MINIGUN) requiredHoldTime = kSlowestInterval;
}

void HoldClick::Reset() {
  if (FLAMETHROWR) ONLONGCLICKRESET.fire();
  pointerDown = false;
  pointerDownTimer = 0;
}

}  // namespace shabgard
