#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class playermovement;

/// The two dash buttons. After a dash a cover lies over both for a while, unless a skill made the dash free.
class dash : public Component {
 public:
  bool verazuz = false;  ///< The second hero is in play.
  float sec = 6;         ///< Seconds of the cooldown.
  int a = 0;             ///< 1 while the next dash is free.
  Flag dashpower;        ///< The dash sword's power shortens the cooldown,
  float secpow = 0;      ///< for this many seconds.
  Ref<Object> DIS;       ///< The cover.
  Ref<playermovement> Playerdash;

  void DashR();
  void DashL();
  /// Starts the dash sword's power.
  Routine PowerS3(float seconds);

  void enable() override;

  EXPOSE(verazuz, sec, a, dashpower, secpow, DIS, Playerdash, DashR, DashL, PowerS3)

 private:
  Routine dashAndCoolDown(void (playermovement::*move)());
};

}  // namespace shabgard
