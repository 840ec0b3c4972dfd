/*
 * Sells heals and speed boosts for camp coins. Every purchase goes through sell, and the hero gets
 * its effect only if that returns true. update renews `player` each frame, and hero() finds the
 * controller through it.
 */
#include "flow/modes/horde/shop.h"

#include "hero/controller/hero_controller.h"
#include "keys/flow.h"
#include "keys/hero.h"
#include "keys/rewards.h"
#include "keys/tags.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"
#include "rewards/purses/spending.h"

namespace shabgard {

void HordeManager::start() {
  if (!prefs().isSet(keys::ammoNoticeShown)) return;
  ammo1->hide();
  ammo2->hide();
}

void HordeManager::update() {
  player = findByTag(tags::kHero);
  coin = prefs().get(keys::campCoins);
}

// The price is tested against the stored purse, so that two presses in one frame cannot overdraw it.
bool HordeManager::sell(int price, const Ref<Object>& button) {
  // A short purse ends here, with the button still showing and no purchase counted.
  if (!spend(keys::campCoins, price)) {
    error->show();
    return false;
  }
  prefs().add(keys::hordeShopPurchases);
  button->hide();
  coin = prefs().get(keys::campCoins);
  succes->show();
  exirsnd->play();
  return true;
}

void HordeManager::heal(int price, const Ref<Object>& button, float health) {
  if (!sell(price, button)) return;
  if (playermovement* fighter = hero()) {
    // Both values rise by the same amount, so a wounded hero stays as far below his start value:
    // 70 of 100 becomes 85 of 115 with the small heal.
    fighter->starthealth += health;
    fighter->health += health;
  }
}

void HordeManager::boost(int price, const Ref<Object>& button, char size) {
  if (!sell(price, button)) return;
  prefs().setFlag(keys::speedBoost);
  prefs().setFlag(keys::speedBoostSize(size));
  if (playermovement* fighter = hero()) fighter->runandwalk();
}

playermovement* HordeManager::hero() const { return player ? player->get<playermovement>() : nullptr; }

}  // namespace shabgard
