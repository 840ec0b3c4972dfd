/*
 * Sells camp decorations and banners, and lets the player choose what stands on each decoration
 * place. Both classes work through the preferences: buying sets an owned flag, which the shop's
 * update and the chooser's onstart turn into marks. Choosing stores a variant under the key of the
 * current place and then has CAMPMANAGER redraw that place. The place must be picked before a
 * setTAZIN call, or the choice goes to whichever place was set last.
 */
#include "progression/camp/decorations.h"

#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "progression/camp/camp_manager.h"
#include "rewards/shop/selection_labels.h"

namespace shabgard {

/// A decoration or banner of the shop: its key, its price, its buy button and its owned mark.
struct campcosmeticshop::Item {
  FlagKey owned;
  int price;
  Ref<Object> campcosmeticshop::*buyButton;
  Ref<Object> campcosmeticshop::*ownedMark;
};

namespace {

using Shop = campcosmeticshop;
constexpr int kItems = 8;

}  // namespace

const Shop::Item* campcosmeticshop::items() {
  // The buying methods pick rows by position, decorations at 0 to 3 and banners at 4 to 7, so a
  // moved or inserted row would make a button sell another item.
  static const Item kShopItems[kItems] = {
      {keys::decoration(1), 40, &Shop::tazin1buy, &Shop::tazin1bought},
      {keys::decoration(2), 50, &Shop::tazin2buy, &Shop::tazin2bought},
      {keys::decoration(3), 50, &Shop::tazin3buy, &Shop::tazin3bought},
      {keys::decoration(4), 50, &Shop::tazin4buy, &Shop::tazin4bought},
      {keys::campBanner(1), 40, &Shop::banner1buy, &Shop::banner1bought},
      {keys::campBanner(2), 40, &Shop::banner2buy, &Shop::banner2bought},
      {keys::campBanner(3), 50, &Shop::banner3buy, &Shop::banner3bought},
      {keys::campBanner(4), 50, &Shop::banner4buy, &Shop::banner4bought},
  };
  return kShopItems;
}

void campcosmeticshop::update() {
  coin = prefs().get(keys::campCoins);
  const Item* all = items();
  for (int i = 0; i < kItems; ++i) {
    // Works from the stored flags and not from the sale itself, so items owned from earlier are
    // marked by the same path as a new purchase.
    if (!prefs().isSet(all[i].owned)) continue;
    (this->*all[i].ownedMark)->show();
    (this->*all[i].buyButton)->hide();
  }
}

void campcosmeticshop::buy(const Item& item) {
  if (prefs().isSet(item.owned)) return;  // Its button is gone once it is owned.
  // A refused purchase must return before the flag is set, or the item would be owned unpaid.
  if (!purchase(keys::campCoins, item.price)) return;
  prefs().add(keys::decorationsBought);
  prefs().setFlag(item.owned);
}

void campcosmeticshop::tazin1buying() { buy(items()[0]); }
void campcosmeticshop::tazin2buying() { buy(items()[1]); }
void campcosmeticshop::tazin3buying() { buy(items()[2]); }
void campcosmeticshop::tazin4buying() { buy(items()[3]); }
void campcosmeticshop::banner1buying() { buy(items()[4]); }
void campcosmeticshop::banner2buying() { buy(items()[5]); }
void campcosmeticshop::banner3buying() { buy(items()[6]); }
void campcosmeticshop::banner4buying() { buy(items()[7]); }

namespace {

constexpr int kPlaces = 3;
constexpr int kChoices = 6;

}  // namespace

// Finds the number of the place whose key name equals camp_tazinplace, or 0 when none matches;
// both callers then do nothing.
int campcosmeticshower::place() const {
  for (int place = 1; place <= kPlaces; ++place) {
    if (camp_tazinplace == keys::decorationAt(place).name()) return place;
  }
  return 0;
}

void campcosmeticshower::choose(int variant) {
  const int chosen = place();
  if (chosen == 0) return;
  // Stored before the redraw, because the camp's methods read the choice back from the
  // preferences. When no CAMPMANAGER is found, the choice is still kept.
  prefs().set(keys::decorationAt(chosen), variant);
  if (auto* camp = find<CAMPMANAGER>()) {
    if (chosen == 1) camp->CAMP_TAZINPLACE1();
    if (chosen == 2) camp->CAMP_TAZINPLACE2();
    if (chosen == 3) camp->CAMP_TAZINPLACE3();
  }
  UpdateOnClick();
  click->play();
}

// Every place marks its choice: the third has objects of its own in the camp.
void campcosmeticshower::UpdateOnClick() {
  const int chosen = place();
  if (chosen == 0) return;
  const int variant = prefs().get(keys::decorationAt(chosen));
  if (variant < 0 || variant >= kChoices) return;
  const Ref<Text>* labels[kChoices] = {&tazin1text, &tazin2text, &tazin3text,
                                       &tazin4text, &tazin5text, &tazinrewtetxt};
  // Variant 2 marks tazin3text as selected and gives the other five the unselected label.
  for (int i = 0; i < kChoices; ++i) (*labels[i])->setText(selectionLabel(i == variant));
}

void campcosmeticshower::onstart() {
  const Ref<Object>* marks[] = {&tazin1bought, &tazin2bought, &tazin3bought, &tazin4bought, &tazin5bought};
  // The shop sells decorations 1 to 4; the fifth is marked here as well, and the reward one has a
  // flag of its own.
  for (int number = 1; number <= 5; ++number) {
    if (prefs().isSet(keys::decoration(number))) (*marks[number - 1])->show();
  }
  if (prefs().isSet(keys::rewardDecoration)) tazinrewbought->show();
}

}  // namespace shabgard
