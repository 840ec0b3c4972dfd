#pragma once

#include "keys/flow.h"
#include "platform/scene/component.h"
#include "platform/store/preferences.h"

namespace shabgard {

/// The HUD options' buttons. It also tints the on-screen controls by the chosen style in every frame, so
/// that controls which appear later are tinted too.
class mimimalhud : public Component {
 public:
  // The controls tagged "uibtn", "joystick", "shieldUI" and "jump".
  List<Ref<Object>> minimalui, minimaluis, minimaluiss, minimaluisss;

  void update() override;

  void Standard() { prefs().set(keys::hudStyle, "S"); }
  void Minimal() { prefs().set(keys::hudStyle, "M"); }
  void SuperMinimal() { prefs().set(keys::hudStyle, "SM"); }
  void DMGON() { prefs().setFlag(keys::damageNumbers, true); }
  void DMGOFF() { prefs().setFlag(keys::damageNumbers, false); }
  void MUSICON() { prefs().setFlag(keys::music, true); }
  void MUSICOFF() { prefs().setFlag(keys::music, false); }
  void AHDAFON() { prefs().setFlag(keys::helpDisplay, true); }
  void AHDAFOFF() { prefs().setFlag(keys::helpDisplay, false); }

  EXPOSE(minimalui, minimaluis, minimaluiss, minimaluisss, Standard, Minimal, SuperMinimal, DMGON, DMGOFF,
         MUSICON, MUSICOFF, AHDAFON, AHDAFOFF)
};

}  // namespace shabgard
