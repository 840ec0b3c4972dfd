/*
 * Keeps the chosen title and banner as numbers in the preference store. Enabling a screen counts
 * its entries and opens the earned ones; a choice is stored first and then marked on the labels.
 * Bannershower takes its number from the store.
 */
#include "appearance/profile/titles_and_banners.h"

#include "keys/appearance.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "rewards/unlocks/unlock_table.h"

namespace shabgard {

void nickname::enable() {
  c = nicktxt.count();
  OnStart();
}

void nickname::OnStart() { applyUnlocks("appearance/unlocks/titles", {{"title", nick_rew, &nicklock}}); }

void nickname::nickset(int title) {
  prefs().set(keys::playerTitle, title);
  selectOnly(nicktxt, title);
}

void banner::enable() {
  c = bannertxt.count();
  OnStart();
}

void banner::OnStart() { applyUnlocks("appearance/unlocks/banners", {{"banner", banner_rew, &banner_lock}}); }

void banner::bannerset(int chosen) {
  prefs().set(keys::profileBanner, chosen);
  selectOnly(bannertxt, chosen);
  // Comes after the store is written, as resetting() reads the number back from there.
  if (auto* display = find<Bannershower>()) display->resetting();
}

void Bannershower::resetting() {
  a = prefs().get(keys::profileBanner);
  if (!skin.has(a)) return;
  drawOn(*BANNERPLACE);
  // With `menu` neither set nor cleared, only the first place is drawn.
  if (puasemenu && (menu || menu.cleared())) drawOn(*BANNERPLACE1);
}

void Bannershower::drawOn(const Object& place) const {
  if (menu.cleared()) {
    Ref<Image>(place.get<Image>())->picture = skin[a];
  } else {
    Ref<Sprite>(place.get<Sprite>())->picture = skin[a];
  }
}

}  // namespace shabgard
