#pragma once

#include "platform/ui/pointer.h"

namespace shabgard {

class Image;

/// The fire button of the flamethrower or the minigun. It fires while it is held and heats up until it has to
/// stop; the minigun spins faster with every shot.
class HoldClick : public PointerTarget {
 public:
  bool FLAMETHROWR = false, MINIGUN = false;
  float requiredHoldTime = 0;  ///< Seconds until the first shot, and between the minigun's.
  Ref<Image> fillheat;         ///< Its fill is the heat.
  Ref<Object> heatcontrol;     ///< Shown when the weapon overheats.
  Event onLongClick;           ///< A shot is due.
  Event ONLONGCLICKRESET;      ///< The weapon stops.

  bool pointerDown = false;
  float pointerDownTimer = 0;

  void press() { pointerDown = true; }
  void release();
  /// Stops firing.
  void Reset();
  void Reset2() { pointerDownTimer = 0; }

  void update() override;
  void fingerDown(const Finger&) override { press(); }
  void fingerUp(const Finger&) override { release(); }

  EXPOSE(key, FLAMETHROWR, MINIGUN, requiredHoldTime, fillheat, heatcontrol, onLongClick, ONLONGCLICKRESET,
         pointerDown, pointerDownTimer, press, release, Reset, Reset2)

 private:
  void fireWhenDue();
  void addHeat(float heat);
  void overheat();
};

}  // namespace shabgard
