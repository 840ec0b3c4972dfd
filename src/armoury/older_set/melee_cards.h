#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The card of an older melee weapon: its picture, and its power, speed and reach as the player's skills of
/// its class raise them. The legendary weapons tell their power in a sentence.
class weapon_power_shower : public Component {
 public:
  int wep_num = 0;       ///< The weapon on the card, 0 to 25.
  int LP = 0;            ///< Light power.
  int HP = 0;            ///< Heavy power.
  float SP = 0;          ///< Speed.
  float RA = 0;          ///< Reach.
  List<Picture> Weapon;  ///< By weapon.
  Ref<Image> Weapon_Show;
  Ref<Text> lpower, hpower, speed, range;
  Ref<Text> texthpowerbase;  ///< The caption of the heavy-power line.

  /// Puts a weapon on the card.
  void adad(int a);
  /// Writes the card's weapon.
  void shower();

  EXPOSE(wep_num, LP, HP, SP, RA, Weapon, Weapon_Show, lpower, hpower, speed, range, texthpowerbase, adad,
         shower)
};

/// The bars of the older weapon classes' skills, each filled a step further for every skill of its own
/// that the player owns.
class Weapon_Skill_Shower : public Component {
 public:
  Ref<Image> SW1, SW2, SW3, SW4, AX1, AX2, AX3, AX4, PTK1, PTK2, PTK3, PTK4, KNF1, KNF2, KNF3, KNF4, BOW1,
      BOW2, BOW3, BOW4, MW1, MW2, MW3, MW4, SH1, SH2, SH3, SH4, FR1, FR2, FR3, FR4, DM1, DM2, DM3;

  void start() override;

  EXPOSE(SW1, SW2, SW3, SW4, AX1, AX2, AX3, AX4, PTK1, PTK2, PTK3, PTK4, KNF1, KNF2, KNF3, KNF4, BOW1, BOW2,
         BOW3, BOW4, MW1, MW2, MW3, MW4, SH1, SH2, SH3, SH4, FR1, FR2, FR3, FR4, DM1, DM2, DM3)
};

}  // namespace shabgard
