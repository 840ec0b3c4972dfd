#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The horde's perk choice (`GOODPERK_HORDE`). Every fourth wave three cards offer three different perks for
/// the hero; the chosen one is applied, then one buff for the enemies is drawn and shown, and the next
/// environment follows. The buffs for enemies add up in the seven totals, which each horde enemy reads as
/// it starts.
class GOODPERK_HORDE : public Component {
 public:
  static constexpr int kPerks = 27;  ///< Of each kind: for the hero, and for the enemies.

  Ref<Object> BASEOBJ;              ///< The hero's cards.
  Ref<Object> BASEOBJ2;             ///< The enemies' buff.
  Ref<Object> P1, P2, P3;           ///< Each with children "Image" and "TXT".
  Ref<Object> B;                    ///< With a child "TXT".
  Ref<Object> DODGEDIS, DODGEDIS1;  ///< Covers over the dodge buttons,
  Ref<Object> JUMPDIS, JUMPDIS1;    ///< and over the jump buttons.
  Ref<Object> LIGHT;                ///< The scene's light, dimmed by darkness.
  Ref<Object> Gn, Fl, MN;           ///< The lent weapons: launcher, flamethrower, minigun.
  List<Picture> PERKPIC;            ///< By perk of the hero.
  List<std::string> PERKTXT;
  List<std::string> PERKBADTXT;  ///< By buff of the enemies.
  int a = 0, b = 0, c = 0;       ///< The perks on the three cards.
  int d = 0;                     ///< The last buff.
  int timer = 0;                 ///< Seconds of the last buff that wears off.
  Ref<Object> player;
  // What the buffs have added up to, for enemies that start later. Cyborgs are those whose `Cyborg` is "t".
  int cyborgheal = 0, cyborgdmg = 0, cyborgspeed = 0;
  int humanheal = 0, humandmg = 0, humanspeed = 0, humanarmor = 0;

  /// Deals three cards.
  void HORDE_GPERK();
  /// The card 0, 1 or 2 was chosen.
  void GetPerk(int card);
  /// Draws a buff for the enemies, then starts the next environment.
  void BADPERKGETTER();

  void GrenadeluancherActive() { Gn->show(); }
  void FlameActive() { Fl->show(); }
  void MinigunActive() { MN->show(); }
  void GrenadeluancherDis() { takeBack(Gn); }
  void FlameDis() { takeBack(Fl); }
  void MinigunDis() { takeBack(MN); }

  Routine DODGERESET();
  Routine JUMPRESET();
  Routine LIGHTRESET();

  EXPOSE(BASEOBJ, BASEOBJ2, P1, P2, P3, B, DODGEDIS, DODGEDIS1, JUMPDIS, JUMPDIS1, LIGHT, Gn, Fl, MN, PERKPIC,
         PERKTXT, PERKBADTXT, a, b, c, d, timer, player, cyborgheal, cyborgdmg, cyborgspeed, humanheal,
         humandmg, humanspeed, humanarmor, HORDE_GPERK, GetPerk, BADPERKGETTER, GrenadeluancherActive,
         FlameActive, MinigunActive, GrenadeluancherDis, FlameDis, MinigunDis, DODGERESET, JUMPRESET,
         LIGHTRESET)

 private:
  void showCard(const Ref<Object>& card, int perk);
  void givePerk(int perk);
  void applyBuff(int buff);
  void takeBack(const Ref<Object>& weapon);
};

}  // namespace shabgard
