/*
 * Turns touches into events and virtual button presses. A new press resets the hold time, which
 * update then adds up in real time.
 */
#include "platform/ui/pointer.h"

#include "platform/clock/game_time.h"
#include "platform/input/input.h"

namespace shabgard {

void Pointer::fingerDown(const Finger&) {
  pressed_ = true;
  longPressed_ = false;
  heldFor_ = 0;
  down.fire();
}

void Pointer::fingerUp(const Finger&) {
  pressed_ = false;
  up.fire();
}

void Pointer::update() {
  if (!pressed_) return;
  held.fire();
  heldFor_ += gameTime().realFrameTime();
  // With a holdTime of 0.6 and frames of 0.25 seconds, this passes in the third frame.
  if (longPressed_ || heldFor_ < holdTime) return;
  longPressed_ = true;
  longPress.fire();
}

void VirtualButton::press(const ButtonName& button) { input().press(button); }
void VirtualButton::release(const ButtonName& button) { input().release(button); }
void VirtualButton::click(const ButtonName& button) { input().click(button); }

}  // namespace shabgard
