#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The card of the older secondary weapons, the bow and four others: their power, rounds and speed as the
/// player's skills of their class raise them.
class weapon2_power_shower : public Component {
 public:
  int dmgbow = 0, ammobow = 0, speedbow = 0;
  int dmgmw = 0, ammomw = 0;
  int dmgsh = 0, ammosh = 0;
  int dmgdmp = 0, ammodmp = 0;
  int dmgsham = 0, ammosham = 0;
  Ref<Text> bowdmg, bowammo, bowspeed, mwdmg, mwammo, mwspeed, shdmg, shammo, shspeed, dmpdmg, dmpammo,
      dmpspeed, shamdmg, shamammo, shamspeed;

  void start() override;

  EXPOSE(dmgbow, ammobow, speedbow, dmgmw, ammomw, dmgsh, ammosh, dmgdmp, ammodmp, dmgsham, ammosham, bowdmg,
         bowammo, bowspeed, mwdmg, mwammo, mwspeed, shdmg, shammo, shspeed, dmpdmg, dmpammo, dmpspeed,
         shamdmg, shamammo, shamspeed)
};

}  // namespace shabgard
