#pragma once

#include "platform/audio/clip.h"
#include "platform/ui/pointer.h"

namespace shabgard {

class playermovement;
class Sound;

/// The shield button. While it is held, the hero stands on the guard layer behind his shield; once the shield
/// has broken, the button is locked until he has a new one.
class shield : public PointerTarget {
 public:
  Ref<Object> NOTAVAILAIBLE;  ///< Shown while it is locked.
  Ref<Sound> shieldsnd;
  List<Clip> sound;            ///< Raising, and lowering.
  float requiredHoldTime = 0;  ///< At 0 or less the shield drops again at once.
  int a = 0;                   ///< Seconds until a broken shield is replaced.
  int b = 0;                   ///< 1 while it is locked.
  bool pointerDown = false;    ///< The shield is up.
  float pointerDownTimer = 0;
  Ref<playermovement> player;

  void press();
  void release();
  /// Lowers the shield.
  void Reset();
  /// Locks the button until the broken shield is replaced.
  Routine DONERESET();

  void start() override;
  void update() override;
  void fingerDown(const Finger&) override { press(); }
  void fingerUp(const Finger&) override { release(); }

  EXPOSE(key, NOTAVAILAIBLE, shieldsnd, sound, requiredHoldTime, a, b, pointerDown, pointerDownTimer, player,
         press, release, Reset, DONERESET)

 private:
  void setLocked(bool locked);
};

inline bool shieldIsHeld() {
  const auto* button = find<shield>();
  return button && button->pointerDown;
}

}  // namespace shabgard
