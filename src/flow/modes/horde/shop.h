#pragma once

#include "rewards/shop/store_main.h"

namespace shabgard {

class playermovement;

/// The horde's shop (`HordeManager`), paid from the second coin purse. Each of its heals and speed boosts can
/// be bought once a run: its button hides, and the next run brings it back.
class HordeManager : public StoreMain {
 public:
  Ref<Sound> exirsnd;  ///< Every purchase.
  Ref<Sound> ammosnd;
  Ref<Object> player;
  Ref<Object> healS, healM, healL, healXL;
  Ref<Object> speedS, speedM, speedL;
  Ref<Object> ammoM, ammoL;
  Ref<Object> ammo1, ammo2;  ///< Hidden once the hero has been told that his ammunition ran out.

  void start() override;
  void update() override;

  void HEALSMALL() { heal(25, healS, 15); }
  void HEALMEDIUM() { heal(50, healM, 30); }
  void HEALLARGE() { heal(75, healL, 50); }
  void HEALXLARGE() { heal(90, healXL, 80); }
  void SpeedSMALL() { boost(25, speedS, 'S'); }
  void SpeedMEDIUM() { boost(50, speedM, 'M'); }
  void SpeedLARGE() { boost(75, speedL, 'L'); }

  EXPOSE_DERIVED(StoreMain, exirsnd, ammosnd, player, healS, healM, healL, healXL, speedS, speedM, speedL,
                 ammoM, ammoL, ammo1, ammo2, HEALSMALL, HEALMEDIUM, HEALLARGE, HEALXLARGE, SpeedSMALL,
                 SpeedMEDIUM, SpeedLARGE)

 private:
  /// Pays and hides the button; false when the purse is short.
  bool sell(int price, const Ref<Object>& button);
  void heal(int price, const Ref<Object>& button, float health);
  void boost(int price, const Ref<Object>& button, char size);
  playermovement* hero() const;
};

}  // namespace shabgard
