// The commands that act as a player's hands do.

#include "drive/controls.h"
#include "drive/driver.h"
#include "platform/input/input.h"
#include "platform/ui/joystick.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {
namespace {

using enum InputEvent::Kind;

constexpr long long kTappingFinger = 0;

}  // namespace

// A zero tilt lets go and is accepted with no joystick on show; another tilt needs one.
void Driver::stick(Line& line) {
  // Braces evaluate left to right, so X is taken off the line before Y.
  const Vec2 tilt{static_cast<float>(line.number("X")), static_cast<float>(line.number("Y"))};
  const Object* object = findByTag("joystick");
  Joystick* joystick = object ? object->get<Joystick>() : nullptr;
  if (tilt == Vec2{}) {
    if (joystick) joystick->letGo();
    return;
  }
  if (!joystick) throw ScriptFailure("a movement stick", "none shown");
  joystick->hold(tilt);
}

void Driver::press(Line& line) {
  input().click(line.text("a virtual button"));
  frames(1);
}

void Driver::tap(Line& line) {
  const Vec2 at = aimAt(line.word("a path or a text"));
  // Down and up go out a frame apart, so the press is handled before its release arrives.
  for (const auto kind : {FingerDown, FingerUp}) {
    input().push({.kind = kind, .finger = kTappingFinger, .at = at});
    frames(1);
  }
  frames(1);  // for the screen to show what came of it
}

void Driver::hold(Line& line) {
  heldAt_.push_back(aimAt(line.word("a path or a text")));
  // The position is stored first, so the first held finger is 0 + 1 = 1 and finger 0 stays free
  // for taps.
  input().push({.kind = FingerDown, .finger = kTappingFinger + std::ssize(heldAt_), .at = heldAt_.back()});
  frames(1);
}

// Lifts the last finger first: the size before each pop is the number that finger went down with.
// All lifts share one frame.
void Driver::release(Line&) {
  for (; !heldAt_.empty(); heldAt_.pop_back()) {
    input().push({.kind = FingerUp, .finger = kTappingFinger + std::ssize(heldAt_), .at = heldAt_.back()});
  }
  frames(1);
}

void Driver::type(Line& line) {
  // Checked before the text is queued, so typing without a focused input fails the script.
  if (!touches().focus()) throw ScriptFailure("an input with the focus", "none");
  input().push({.kind = Typed, .text = line.text("a text")});
  frames(1);
}

void Driver::key(Line& line) {
  if (!line.accept("back")) throw ScriptFailure("back", quote(line.text("a key")));
  for (const auto kind : {KeyDown, KeyUp}) {
    input().push({.kind = kind, .key = Key::Back});
    frames(1);
  }
}

}  // namespace shabgard
