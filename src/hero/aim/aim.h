#pragma once

#include "keys/armoury.h"
#include "platform/scene/component.h"

namespace shabgard {

class Joystick;

/// Aims by turning the hero's upper body, with a stick or with two buttons, as the settings say. The body's
/// own angle is about -80 degrees for a level shot, and grows as the aim rises.
class Aim_Manager : public Component {
 public:
  static constexpr float kRestAngle = -82;

  float joy = 0;                                       ///< The vertical tilt of the stick that aims.
  float aimspeed = 0;                                  ///< Degrees for each call of the buttons.
  float aimpowerreduce = 0, aimpowerreducepistol = 0;  ///< Degrees taken off each recoil.
  float a = kRestAngle;                                ///< The angle, as far as the buttons know it.
  Ref<Object> Player;                                  ///< The hero's upper body.
  Ref<Object> Player1;                                 ///< The hero.
  Ref<Joystick> joystickaim1, joystickaim2;            ///< The free stick and the side stick.
  Ref<Joystick> joystickaim3;                          ///< The stick that moves him.

  /// Reads the aim speed setting.
  void OnStart();
  void RESET();
  /// One step up, and one down.
  void ROT_CHANGEU();
  void ROT_CHANGED();
  /// The recoil of a main gun, and of a pistol. Only the buttons' aim feels it.
  void ROTADDER(float recoil) { kick(recoil - aimpowerreduce); }
  void ROTADDERPis(float recoil) { kick(recoil - aimpowerreducepistol); }

  void start() override { OnStart(); }
  void update() override;

  EXPOSE(joy, aimspeed, aimpowerreduce, aimpowerreducepistol, a, Player, Player1, joystickaim1, joystickaim2,
         joystickaim3, OnStart, RESET, ROT_CHANGEU, ROT_CHANGED, ROTADDER, ROTADDERPis)

 private:
  Object& body();
  void aimWithFreeStick();
  void aimWithSideStick();
  void follow(const Joystick& stick);
  void kick(float degrees);
  void turn(float degrees);
};

/// Passes a shot's recoil to the scene's aim, if it has one.
void kickAim(WeaponKind gun, float degrees);

/// Shows the controls of the chosen way to aim.
class AIM_SYSTEM : public Component {
 public:
  List<Ref<Object>> NEW;      ///< The free stick.
  List<Ref<Object>> OLD;      ///< The buttons.
  List<Ref<Object>> Joy_Aim;  ///< The side stick.

  void OnStart();
  void start() override { OnStart(); }

  EXPOSE(NEW, OLD, Joy_Aim, OnStart)
};

}  // namespace shabgard
