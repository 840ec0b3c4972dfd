#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace shabgard {

class Sound;

/// A button that winds a door up or down for as long as it is held.
class hold_door : public PointerTarget {
 public:
  Ref<Object> door;
  std::string upordown;  ///< "u" raises, "d" lowers.
  float maxYUP = 0;      ///< The door's limits, relative to its parent.
  float maxYDOWN = 0;
  float speed = 0.16f;  ///< How far one `UporDown` moves it.
  float requiredHoldTime = 0;
  Event onLongClick;  ///< Fired again and again during a hold.
  bool pointerDown = false;
  float pointerDownTimer = 0;
  Ref<Sound> magicopen;
  Ref<Object> player;

  void start() override;
  void step() override;
  void disable() override;
  void fingerDown(const Finger& finger) override;
  void fingerUp(const Finger&) override { Reset(); }

  /// Lets go.
  void Reset();
  void UporDown();
  EXPOSE(key, door, upordown, maxYUP, maxYDOWN, speed, requiredHoldTime, onLongClick, pointerDown,
         pointerDownTimer, magicopen, player, Reset, UporDown)

 private:
  void poseHero(std::string_view trigger);
};

}  // namespace shabgard
