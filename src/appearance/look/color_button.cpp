#include "appearance/look/color_button.h"

#include "appearance/look/look_applier.h"
#include "platform/store/preferences.h"

namespace shabgard {

void color_custom::Color_SET() {
  prefs().set(prefsname, color);
  redrawHeroLook();
}

void color_custom::Color_SET_Helmet() {
  prefs().set(IntKey{prefsname.name()}, HELMET_COLOR);
  if (!s) redrawHeroLook();
}

}  // namespace shabgard
