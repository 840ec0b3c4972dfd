/*
 * Writes a colour under the key name in `prefsname`, as a palette name or as an integer id, before
 * asking for the redraw that shows it.
 */
#include "appearance/look/color_button.h"

#include "appearance/look/look_applier.h"
#include "armoury/loadout/weapon_preview.h"
#include "platform/store/preferences.h"

namespace shabgard {

void color_custom::Color_SET() {
  prefs().set(prefsname, color);
  redrawHeroLook();
}

void color_custom::Color_SET_Helmet() {
  prefs().set(IntKey{prefsname.name()}, HELMET_COLOR);
  if (!s) return redrawHeroLook();
  if (auto* preview = find<weaponshoweronstore>()) preview->ONSTRT();
}

}  // namespace shabgard
