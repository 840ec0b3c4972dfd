#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;

/// The cooldowns of the jump, kick and sword-power buttons. Each button has a fill that runs down, a surface
/// that takes no touches meanwhile, and a cover.
class cooldown_attack : public Component {
 public:
  Ref<Image> jumpbtn, kickbtn, swpowerbtn;        ///< The fills.
  Ref<Image> jumpbtn2, kickbtn2, swpowerbtn2;     ///< The surfaces.
  Ref<Object> jumpbtn3, kickbtn3, swpowerbtn3;    ///< The covers.
  float jumptm = 2.5f, kicktm = 2.5f, swtm = 15;  ///< Seconds.

  /// Each starts a cooldown.
  void jumpOFF();
  void kickOFF();
  void SpowerOFF();
  /// Each gives its button back if the fill has run down.
  void jumpON();
  void kickON();
  void SpowerON();

  void enable() override;
  void start() override;

  EXPOSE(jumpbtn, kickbtn, swpowerbtn, jumpbtn2, kickbtn2, swpowerbtn2, jumpbtn3, kickbtn3, swpowerbtn3,
         jumptm, kicktm, swtm, jumpOFF, kickOFF, SpowerOFF, jumpON, kickON, SpowerON)
};

}  // namespace shabgard
