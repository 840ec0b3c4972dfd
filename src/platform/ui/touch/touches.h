#pragma once

#include <vector>

#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/pointer.h"

namespace shabgard {

class Input;
class Scroll;

/// Hands the frame's fingers, keys and typed text to the controls on the screen.
class Touches : public Service<Touches> {
 public:
  explicit Touches(Vec2 screenSize) : screenSize_(screenSize) {}

  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  /// Once a frame, between `takeEvents` and `latchButtons`.
  void deliver();

  /// Whether a finger on the middle of the object would land on it.
  bool reaches(const Object& control) const;
  /// Whether the key would press a control on the screen now.
  bool takesKey(Key key) const;

  /// The text field that has the keyboard, if any.
  Input* focus() const;
  void setFocus(Input* field);

 private:
  /// A finger, or a key that stands in for one, from its landing to its lifting.
  struct Press {
    long long finger;
    Placed control;  ///< As it stood at the landing; its object may be gone since.
    Ref<Object> object;
    std::vector<Ref<PointerTarget>> targets;
    Vec2 start;
    Vec2 last;
    Ref<Scroll> scroll;  ///< The list that has taken the finger over.
  };

  void handle(const InputEvent& event);
  void handleKey(const InputEvent& event);
  void land(long long finger, const Placed& control, Vec2 at);
  void move(Press& press, Vec2 at);
  void lift(long long finger, bool cancelled);
  void turnWheel(const InputEvent& event);
  void cancelIf(bool (*test)(const Press&));
  Press* pressOf(long long finger);
  static Finger fingerOf(const Press& press, bool cancelled);

  Vec2 screenSize_;
  std::vector<Press> presses_;
  Ref<Component> focus_;
};

inline Touches& touches() { return Touches::current(); }

}  // namespace shabgard
