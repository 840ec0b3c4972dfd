#pragma once

#include <initializer_list>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The HUD's control-panel switcher. Each weapon group has a panel of buttons, and one of them is on the
/// screen; the others are moved off it and stay active, so that their reloads and cooldowns run on.
class playerlinktocanvas : public Component {
 public:
  Flag horde;  ///< The three horde weapons have panels in this scene.
  std::string basecanv =
      "r";  ///< The weapon group on screen: "r" gun, "p" pistol, "s" sword, "f" flashlight.
  Ref<Object> player;
  List<Ref<Object>> UIPANEL;  ///< In the order of `Panel`.
  Ref<Object> SPOWER;         ///< The button of the sword's power.
  Ref<Object> SPOWERICON;     ///< The image on that button.
  List<Picture> SPOWERIMG;    ///< Its icons: for swords 2 and 6, and for swords 3 and 8.

  void start() override;

  void StartOFF();    ///< The main gun's panel.
  void PISON();       ///< The pistol's.
  void SWON();        ///< The sword's.
  void FLSON();       ///< The flashlight's.
  void GrenadeLOn();  ///< The grenade launcher's.
  void FlameTOn();    ///< The flamethrower's.
  void MiniGun();     ///< The minigun's.
  void NOHUD();       ///< No weapon's panel.
  void BASEON();      ///< Brings the panel that all weapons share.
  void BASEOFF();     ///< Takes it away.

  EXPOSE(horde, basecanv, player, UIPANEL, SPOWER, SPOWERICON, SPOWERIMG, StartOFF, PISON, SWON, FLSON,
         GrenadeLOn, FlameTOn, MiniGun, NOHUD, BASEON, BASEOFF)

 private:
  enum Panel { kMainGun, kPistol, kSword, kFlashlight, kBase, kLauncher, kFlamethrower, kMinigun };

  Routine bindHero();
  void showSwordPower();
  void switchTo(Panel panel, std::string_view group);
  void move(std::initializer_list<Panel> panels, Vec2 offset);
};

}  // namespace shabgard
