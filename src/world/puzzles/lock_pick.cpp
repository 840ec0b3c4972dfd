/*
 * Moves the four pins every frame and judges a strike by the height of the first one due. A hit
 * makes the next pin due, a miss the one before. `pin` gathers one pin's scattered fields, so the
 * rest can work by index.
 */
#include "world/puzzles/lock_pick.h"

#include "platform/audio/sound.h"

namespace shabgard {
namespace {

constexpr int kPins = 4;
constexpr float kBandBottom = 125.5009f;
constexpr float kBandTop = 389.2429f;
constexpr Vec2 kPinSpacing{164, 0};

}  // namespace

/// The fields of one pin.
struct lockpickmanager::Pin {
  Object& bar;
  float step, top, bottom;
  // References, so that writes through a temporary Pin reach the component's own flags.
  Flag& rising;
  Flag& set;

  float height() const { return bar.localPosition().y; }

  // The pin turns once it reaches or passes the limit: with `top` 10 and `step` 3, it climbs from
  // 8 to 11, then falls.
  void bob() const {
    if (rising && height() <= top) {
      bar.setLocalPosition(bar.localPosition() + Vec2{0, step});
      rising = height() < top;
    } else if (rising.cleared() && height() >= bottom) {
      bar.setLocalPosition(bar.localPosition() - Vec2{0, step});
      rising = height() <= bottom;
    }
  }
};

lockpickmanager::Pin lockpickmanager::pin(int index) {
  const Pin pins[kPins] = {{*lockgreen1, a, aup, adwn, a1, pick1},
                           {*lockgreen2, b, bup, bdwn, b1, pick2},
                           {*lockgreen3, c, cup, cdwn, c1, pick3},
                           {*lockgreen4, d, dup, ddwn, d1, pick4}};
  return pins[index];
}

void lockpickmanager::update() {
  for (int index = 0; index < kPins; ++index) pin(index).bob();
}

void lockpickmanager::Lock_open() {
  for (int index = 0; index < kPins; ++index) {
    if (!pin(index).set.cleared()) continue;
    const float height = pin(index).height();
    return height >= kBandBottom && height <= kBandTop ? hit(index) : miss(index);
  }
}

void lockpickmanager::hit(int index) {
  _unlock->play();
  basegreen[index]->hide();
  pin(index).set = true;
  lockpick->setLocalPosition(lockpick->localPosition() + kPinSpacing);
  if (index + 1 < kPins) {
    pin(index + 1).set = false;
  } else {
    ENDEVENT.fire();
  }
}

void lockpickmanager::miss(int index) {
  _lock->play();
  if (index == 0) return;
  // The missed pin stays due too, but Lock_open searches from the lowest index and so finds this
  // one first.
  pin(index - 1).set = false;
  basegreen[index - 1]->show();
  lockpick->setLocalPosition(lockpick->localPosition() - kPinSpacing);
}

}  // namespace shabgard
