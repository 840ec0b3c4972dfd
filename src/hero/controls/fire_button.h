#pragma once

#include "platform/ui/pointer.h"

namespace shabgard {

/// The fire button of the main gun, the pistol or the sword. For a gun it decides when a shot is due, at the
/// gun's own pace and never during a reload; for the sword it turns the length of a press into a swing.
class GUNFIRE : public PointerTarget {
 public:
  bool Verazuz = false;  ///< The second hero's sword button.
  Flag Pis;              ///< One shot a press. Set on the pistol's button; then the equipped gun decides.
  Flag sword;
  Flag firstmission;           ///< Keeps the pace of the fixed kit.
  float riflereloadtime = 2;   ///< Seconds.
  float pisreloadtime = 1.2f;  ///< Seconds.
  float requiredHoldTime = 0;  ///< Seconds between automatic shots, or until a full charge swings by itself.
  float semiauto = 0;          ///< The least seconds between single shots.
  Event onLongClick;           ///< A shot is due.
  Ref<Object> swordhold;       ///< Shown during a charge.

  bool canshoot = true;  ///< False during a reload.
  bool pisdone = true;   ///< A new press may fire a single shot.
  bool pointerDown = false;
  float pointerDownTimer = 0;  ///< Seconds held since the press or the last shot.
  Ref<Object> player;

  void press();
  void release();
  /// Ends a shot, and starts the count to the next.
  void Reset();
  void reload();
  void reloadpis();

  void enable() override { canshoot = pisdone = true; }
  void start() override;
  void update() override;
  void fingerDown(const Finger&) override { press(); }
  void fingerUp(const Finger&) override { release(); }

  EXPOSE(key, Verazuz, Pis, sword, firstmission, riflereloadtime, pisreloadtime, requiredHoldTime, semiauto,
         onLongClick, swordhold, canshoot, pisdone, pointerDown, pointerDownTimer, player, press, release,
         Reset, reload, reloadpis)

 private:
  void takeMainGunPace();
  void takePistolPace();
  void setPace(bool automatic, float interval);
  void holdFireFor(float seconds);
  void beginCharge();
  void endCharge();
  /// A heavy swing of that type, or with none a light one.
  void swing(std::string_view heavyType, float cooldownSaved);
};

}  // namespace shabgard
