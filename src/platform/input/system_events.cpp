/*
 * Translates SDL's events into `InputEvent`s and queues them on `input()`. Touches and the mouse
 * both become finger events, placed in drawn pixels from the lower left corner, and events of
 * other types are dropped. In the other direction, `followTextFocus` brings SDL's text input in
 * line with the typing flag.
 */
#include "platform/input/system_events.h"

#include <SDL.h>

#include <utility>

#include "platform/input/input.h"

namespace shabgard {
namespace {

using enum InputEvent::Kind;

// Shared by the mouse's button and motion events, so that a drag reads as the path of one finger.
constexpr long long kMouseFinger = -1;

// Several codes may give one key, such as both Shifts, or Escape and the back key.
constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_ESCAPE, Key::Back},
    {SDL_SCANCODE_AC_BACK, Key::Back},
};

Key keyOf(SDL_Scancode code) {
  // Both lists run from A to Z and on from 1 to 9.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_9) {
    // SDL_SCANCODE_1 comes 26 places after SDL_SCANCODE_A, just as `Key::One` does after `Key::A`.
    // A key put between them in the enum would shift the digits. SDL has its 0 after the 9, so it
    // stays outside this range.
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
  }
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

/// The player turned from the game: to another window, or on a phone to another app.
bool sendsAway(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return true;
  if (event.type != SDL_WINDOWEVENT) return false;
  // `event` is a union, so its window part may be read only once the type is known.
  const auto change = event.window.event;
  return change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_HIDDEN ||
         change == SDL_WINDOWEVENT_MINIMIZED;
}

void passKey(const SDL_KeyboardEvent& event) {
  const Key key = keyOf(event.keysym.scancode);
  if (key == Key::None) return;
  // A repeat gets its own kind, as `takeEvents` would count another KeyDown as a new press.
  input().push({.kind = event.type == SDL_KEYUP ? KeyUp : event.repeat ? KeyRepeat : KeyDown, .key = key});
}

}  // namespace

void passToInput(const SDL_Event& event, Vec2 window, Vec2 pixels) {
  if (sendsAway(event)) return input().push({.kind = SentAway});
  // SDL measures down from the top, hence the `1 - down`. In a 400 by 300 window drawn at 800 by
  // 600, the mouse at (100, 75) is a quarter across and a quarter down, which gives (200, 450).
  const auto place = [&](float across, float down) { return Vec2{across, 1 - down} * pixels; };
  const auto mousePlace = [&](int x, int y) {
    return place(static_cast<float>(x) / window.x, static_cast<float>(y) / window.y);
  };
  const auto touch = [&](InputEvent::Kind kind) {
    // SDL can make touches out of mouse events and clicks out of touches. Without this check and
    // the one in `mouseButton`, one press could arrive twice.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    input().push(
        {.kind = kind, .finger = event.tfinger.fingerId, .at = place(event.tfinger.x, event.tfinger.y)});
  };
  const auto mouseButton = [&](InputEvent::Kind kind) {
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    input().push({.kind = kind, .finger = kMouseFinger, .at = mousePlace(event.button.x, event.button.y)});
  };

  switch (event.type) {
    case SDL_FINGERDOWN: return touch(FingerDown);
    case SDL_FINGERMOTION: return touch(FingerMove);
    case SDL_FINGERUP: return touch(FingerUp);
    case SDL_MOUSEBUTTONDOWN: return mouseButton(FingerDown);
    case SDL_MOUSEBUTTONUP: return mouseButton(FingerUp);
    case SDL_MOUSEMOTION:
      // The mouse also moves with no button down, so a FingerMove need not follow a FingerDown.
      return input().push(
          {.kind = FingerMove, .finger = kMouseFinger, .at = mousePlace(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return input().push({.kind = Wheel,
                           .at = mousePlace(event.wheel.mouseX, event.wheel.mouseY),
                           .wheel = event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return passKey(event.key);
    case SDL_TEXTINPUT: return input().push({.kind = Typed, .text = event.text.text});
  }
}

void followTextFocus() {
  // SDL is called only when the two differ, so this can run again and again without restarting the
  // text input.
  if (input().typing() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (input().typing()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace shabgard
