/*
 * Turns the frame's input events into presses and feeds each press to the targets of the control
 * it landed on. A press begins in `land`, changes in `move` and ends in `lift`; a key press takes
 * the same path under a negative finger number. Once a finger has travelled far enough, a list
 * around the control can take it over, and the control's targets are let go as cancelled. Keyboard
 * focus is kept beside the presses, and while a field has it, keys go to that field rather than to
 * controls.
 */
#include "platform/ui/touch/touches.h"

#include <algorithm>
#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/scroll.h"
#include "platform/ui/text_input.h"
#include "platform/ui/touch/hit_test.h"

namespace shabgard {
namespace {

using enum InputEvent::Kind;

// In canvas units.
constexpr float kDragThreshold = 24;
constexpr float kLiftingSlack = 32;  ///< How far outside a control a finger still counts as on it.
constexpr float kWheelNotch = 120;

/// Below the numbers of real fingers and the mouse.
long long fingerOfKey(Key key) { return -100 - static_cast<int>(key); }

/// The nearest list at or above the object, on its canvas, that moves in that direction.
Scroll* listAround(const Object* object, Vec2 direction) {
  // An object with a canvas is still looked at, but the walk ends there, so a list outside that
  // canvas is not found.
  for (; object; object = object->get<Canvas>() ? nullptr : object->parent()) {
    Scroll* scroll = enabledOn<Scroll>(*object);
    if (scroll && scroll->takes(direction)) return scroll;
  }
  return nullptr;
}

}  // namespace

Input* Touches::focus() const {
  // The cast holds because `setFocus` takes only an `Input`. A field that is no longer live counts
  // as no focus, even while the reference remains.
  return focus_ && focus_.get()->live() ? static_cast<Input*>(focus_.get()) : nullptr;
}

void Touches::setFocus(Input* field) { focus_ = field; }

bool Touches::reaches(const Object& control) const {
  const auto placed = placeOnScreen(control, screenSize_);
  if (!placed) return false;
  const std::vector<Placed> screen = placeScreen(screenSize_);
  // Hit-tests the whole screen at the control's own origin, so anything that takes touches in
  // front of it makes this false.
  const Placed* hit = controlAt(screen, placed->frame.origin);
  return hit && hit->object == &control;
}

bool Touches::takesKey(Key key) const {
  return controlForKey(placeScreen(screenSize_), key) != nullptr;
}

void Touches::deliver() {
  // Presses on objects that went inactive since the last frame end before new events are handled.
  // A press that a list has taken over goes on, since it no longer depends on its control.
  cancelIf([](const Press& press) { return !press.scroll && !press.object->active(); });
  for (const InputEvent& event : input().events()) handle(event);
  forEach<Joystick>([](Joystick& stick) {
    if (stick.enabled()) stick.followKeys();
  });
  // Clears a reference to a field that is no longer live, so that the field does not get the
  // keyboard back by itself if it returns.
  if (!focus()) focus_ = {};
  input().setTyping(focus() != nullptr);
}

void Touches::handle(const InputEvent& event) {
  switch (event.kind) {
    case FingerDown: {
      // A press still held under this number is cancelled first, so that `pressOf` has one press
      // to find for each finger.
      lift(event.finger, /*cancelled=*/true);
      const std::vector<Placed> screen = placeScreen(screenSize_);
      const Placed* control = controlAt(screen, event.at);
      // A finger landing anywhere but on a text field takes the keyboard away at once; a field
      // gains it only when the finger lifts.
      if (!control || !control->object->get<Input>()) focus_ = {};
      if (control) land(event.finger, *control, event.at);
      return;
    }
    case FingerMove:
    case FingerUp:
      // A lift at a new place is delivered as a move first, so the last stretch can still drag a
      // list or carry the finger off the control.
      if (Press* press = pressOf(event.finger); press && press->last != event.at) move(*press, event.at);
      if (event.kind == FingerUp) lift(event.finger, /*cancelled=*/false);
      return;
    case Wheel: return turnWheel(event);
    case KeyDown:
    case KeyRepeat: return handleKey(event);
    case KeyUp: return lift(fingerOfKey(event.key), /*cancelled=*/false);
    case Typed:
      if (Input* field = focus()) field->type(event.text);
      return;
    case SentAway: return cancelIf([](const Press&) { return true; });
  }
}

void Touches::handleKey(const InputEvent& event) {
  // A focused field swallows every key but Back, so typing presses no controls. Repeats get this
  // far too, which lets a held Backspace go on erasing.
  if (Input* field = focus(); field && event.key != Key::Back) {
    if (event.key == Key::Backspace) field->erase();
    if (event.key == Key::Enter) field->submit();
    return;
  }
  if (event.kind == KeyRepeat) return;
  const std::vector<Placed> screen = placeScreen(screenSize_);
  if (const Placed* control = controlForKey(screen, event.key)) {
    land(fingerOfKey(event.key), *control, control->frame.origin);
  }
}

void Touches::land(long long finger, const Placed& control, Vec2 at) {
  Object& object = *control.object;
  const auto holdsIt = [&](const Press& press) { return press.object.get() == &object; };
  // One press per object: a second finger on a held control is not recorded, so its later moves
  // and lift find nothing.
  if (std::any_of(presses_.begin(), presses_.end(), holdsIt)) return;

  Press press{finger, control, object, {}, at, at, {}};
  // A button that is not interactive gets no targets, yet its press is still recorded, so a drag
  // that starts on it can move the list around it.
  if (const Button* button = enabledOn<Button>(object); !button || button->interactive) {
    for (PointerTarget* target : targetsOn(object)) press.targets.emplace_back(target);
  }
  presses_.push_back(press);

  // A finger stops a gliding list.
  if (Scroll* list = object.getInParents<Scroll>()) {
    list->grab();
    list->letGo();
  }
  for (const auto& target : press.targets) target.get()->fingerDown(fingerOf(press, false));
}

void Touches::move(Press& press, Vec2 at) {
  const float scale = canvasScale(screenSize_);
  // `last` is updated here, before `fingerOf` reads it below. With a scale of 2, a move of 60
  // pixels is a step of 30 canvas units, which is past the threshold of 24.
  const Vec2 step = (at - std::exchange(press.last, at)) / scale;
  if (Scroll* scroll = press.scroll.get()) return scroll->drag(step);

  const Vec2 travel = (at - press.start) / scale;
  const bool kept = std::any_of(press.targets.begin(), press.targets.end(),
                                [](const auto& target) { return target && target.get()->keepsDrags(); });
  // The distance is measured from the landing, not from the last move, so slow drags add up. A
  // single target that keeps drags holds the finger back from the list.
  Scroll* list = !kept && travel.length() > kDragThreshold ? listAround(press.object.get(), travel) : nullptr;
  const Finger finger = fingerOf(press, list != nullptr);
  for (const auto& target : press.targets) {
    // On a handover the targets get a cancelled `fingerUp` in place of the move.
    if (target) list ? target.get()->fingerUp(finger) : target.get()->fingerMove(finger);
  }
  if (!list) return;
  // Without targets, the later `lift` sends them no second `fingerUp`. The list is dragged by this
  // step only, not by the whole travel so far.
  press.targets.clear();
  press.scroll = list;
  list->grab();
  list->drag(step);
}

void Touches::lift(long long finger, bool cancelled) {
  const Press* found = pressOf(finger);
  if (!found) return;
  // The press is copied and removed before any callback runs, so a handler that lifts or lands
  // fingers does not disturb the one being ended.
  const Press press = *found;
  presses_.erase(presses_.begin() + (found - presses_.data()));

  if (Scroll* scroll = press.scroll.get()) scroll->letGo();
  const Finger last = fingerOf(press, cancelled || !press.object->active());
  for (const auto& target : press.targets) {
    if (target) target.get()->fingerUp(last);
  }
}

void Touches::cancelIf(bool (*test)(const Press&)) {
  // Runs backwards because `lift` erases the entry, which shifts only those after it.
  for (size_t i = presses_.size(); i-- > 0;) {
    if (test(presses_[i])) lift(presses_[i].finger, /*cancelled=*/true);
  }
}

void Touches::turnWheel(const InputEvent& event) {
  const std::vector<Placed> screen = placeScreen(screenSize_);
  const Placed* control = controlAt(screen, event.at);
  if (!control) return;
  // A vertical list is preferred, and a horizontal one is tried only if there is none. A wheel
  // value of 1 scrolls a vertical list by {0, -120}.
  for (const Vec2 direction : {Vec2{0, 1}, Vec2{1, 0}}) {
    if (Scroll* list = listAround(control->object, direction))
      return list->scrollBy(direction * -event.wheel * kWheelNotch);
  }
}

Touches::Press* Touches::pressOf(long long finger) {
  const auto found = std::find_if(presses_.begin(), presses_.end(),
                                  [&](const Press& press) { return press.finger == finger; });
  return found == presses_.end() ? nullptr : &*found;
}

Finger Touches::fingerOf(const Press& press, bool cancelled) {
  // Uses the control's frame from the landing, so the finger is measured against where the control
  // stood then, even if it has moved since.
  const Vec2 at = press.control.frame.inverse().point(press.last);
  // With a reach of 8 the finger counts as inside up to 40 units beyond the box, while a landing
  // is allowed only 8.
  const float slack = rectOf(*press.object).reach + kLiftingSlack;
  return {at, press.control.size, press.control.box().grown({slack, slack}).contains(at), cancelled};
}

}  // namespace shabgard
