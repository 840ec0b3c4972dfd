#pragma once

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/core/vec2.h"
#include "platform/input/key.h"

namespace shabgard {

/// Something the player did. Places are in screen pixels from the lower left corner.
struct InputEvent {
  /// `SentAway`: the player turned from the game. Its window lost the focus or was hidden, or the app went
  /// to the background; each back end raises it for whichever of these its system tells of.
  enum class Kind { FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyRepeat, KeyUp, Typed, SentAway };

  Kind kind = Kind::FingerMove;
  long long finger = 0;
  Vec2 at{};
  float wheel = 0;  ///< Notches away from the player.
  Key key = Key::None;
  std::string text{};
};

/// What the player did for this frame: the events, the keys, and the named virtual buttons that on-screen
/// controls press. Everything that is read here stays the same for a whole frame.
class PlayerInput : public Service<PlayerInput> {
 public:
  /// A press is seen by every reader in exactly one frame, however soon it is released.
  void press(std::string_view button);
  void release(std::string_view button);
  void click(std::string_view button);  ///< Presses and releases.

  bool pressed(std::string_view button) const;   ///< Went down in this frame.
  bool released(std::string_view button) const;  ///< Came up in this frame.
  bool held(std::string_view button) const;

  bool keyPressed(Key key) const { return keysPressed_[static_cast<size_t>(key)]; }
  bool keyHeld(Key key) const { return keysHeld_[static_cast<size_t>(key)] || keyPressed(key); }

  /// Queues an event for the next frame.
  void push(InputEvent event) { queued_.push_back(std::move(event)); }
  const std::vector<InputEvent>& events() const { return events_; }

  /// Whether the player turned from the game since the last frame. Held keys are let go then.
  bool sentAway() const { return sentAway_; }

  /// Whether a text field has the keyboard; letters are then text and not keys.
  bool typing() const { return typing_; }
  void setTyping(bool typing) { typing_ = typing; }

  /// The frame loop's two calls: before the controls handle the events, and between that and `update`.
  void takeEvents();
  void latchButtons();

 private:
  struct Edges {
    bool pressed = false;
    bool released = false;
  };
  struct ButtonState {
    bool held = false;
    Edges now;
    Edges next;
  };

  ButtonState state(std::string_view button) const;

  std::map<std::string, ButtonState, std::less<>> buttons_;
  std::vector<InputEvent> queued_;
  std::vector<InputEvent> events_;
  std::bitset<kKeyCount> keysHeld_;
  std::bitset<kKeyCount> keysPressed_;
  bool typing_ = false;
  bool sentAway_ = false;
};

inline PlayerInput& input() { return PlayerInput::current(); }

}  // namespace shabgard
