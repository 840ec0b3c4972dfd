#pragma once

#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

/// A colour button of the look editors: writes one key and has the figure redrawn.
class color_custom : public Component {
 public:
  StringKey prefsname;   ///< The key.
  std::string color;     ///< A name of the look palette.
  int HELMET_COLOR = 0;  ///< A colour id of a weapon or of the shield.
  Flag s;  ///< Set on the loadout screen, where a colour id is for the weapon preview, not the figure.

  /// Stores `color`.
  void Color_SET();
  /// Stores `HELMET_COLOR`, and redraws the weapon preview, or with `s` cleared the figure.
  void Color_SET_Helmet();

  EXPOSE(prefsname, color, HELMET_COLOR, s, Color_SET, Color_SET_Helmet)
};

}  // namespace shabgard
