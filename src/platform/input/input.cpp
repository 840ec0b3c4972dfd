/*
 * Gathers input between frames and hands it over in one go. `press`, `release` and `push` fill the
 * `next` edges and the queue; `takeEvents` and `latchButtons` then replace the last frame's events
 * and edges with them.
 */
#include "platform/input/input.h"

#include <utility>

namespace shabgard {

void PlayerInput::press(std::string_view button) {
  ButtonState& state = buttons_[std::string(button)];
  // `held` changes at once, but the edge waits for `latchButtons`, so a click between two frames
  // still shows as pressed.
  state.held = state.next.pressed = true;
}

void PlayerInput::release(std::string_view button) {
  ButtonState& state = buttons_[std::string(button)];
  // A release without a press before it leaves no edge.
  if (std::exchange(state.held, false)) state.next.released = true;
}

void PlayerInput::click(std::string_view button) {
  press(button);
  release(button);
}

PlayerInput::ButtonState PlayerInput::state(std::string_view button) const {
  const auto found = buttons_.find(button);
  return found == buttons_.end() ? ButtonState{} : found->second;
}

bool PlayerInput::pressed(std::string_view button) const { return state(button).now.pressed; }
bool PlayerInput::released(std::string_view button) const { return state(button).now.released; }
bool PlayerInput::held(std::string_view button) const { return state(button).held; }

void PlayerInput::takeEvents() {
  events_ = std::exchange(queued_, {});
  keysPressed_.reset();
  sentAway_ = false;
  for (const InputEvent& event : events_) {
    const auto key = static_cast<size_t>(event.key);
    // This holds back only key downs: a key that was held when typing began is still let go by its
    // KeyUp.
    const bool isText = typing_ && event.key != Key::Back;
    if (event.kind == InputEvent::Kind::KeyDown && !isText) keysHeld_[key] = keysPressed_[key] = true;
    if (event.kind == InputEvent::Kind::KeyUp) keysHeld_[key] = false;
    if (event.kind == InputEvent::Kind::SentAway) {
      // The releases may go to another window, and without this the keys would stay held.
      keysHeld_.reset();
      sentAway_ = true;
    }
  }
}

void PlayerInput::latchButtons() {
  for (auto& [name, state] : buttons_) state.now = std::exchange(state.next, {});
}

}  // namespace shabgard
