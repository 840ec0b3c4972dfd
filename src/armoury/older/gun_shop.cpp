/*
 * Sells the older guns and shows what the player owns. One row number ties together a gun's name,
 * price, buy button and owned display. A purchase only writes to the store; the next update reads
 * it there, refreshes the coin count and swaps the button for the display.
 */
#include "armoury/older/gun_shop.h"

#include "armoury/keys.h"
#include "platform/store/preferences.h"
#include "rewards/keys.h"

namespace shabgard {
namespace {

struct OlderGunForSale {
  const char* name;  ///< Also its key of ownership.
  int price;         ///< In the second coin purse.
};

// The order must match the lists in buyButton and ownedDisplay: row 7 is rifle3 here, rifle3buy
// and rifle3bought there. Renaming a gun changes its ownership key, so a gun already bought under
// the old name would no longer count as owned.
constexpr OlderGunForSale kGuns[] = {
    {"pistol1", 100},    {"pistol2", 100},    {"pistol3", 100},    {"pistol4", 225},    {"pistol5", 275},
    {"pistol6", 275},    {"pistol7", 275},    {"rifle3", 550},     {"rifle4", 550},     {"rifle5", 550},
    {"rifle6", 550},     {"rifle7", 550},     {"rifle8", 550},     {"rifle9", 550},     {"rifle10", 200},
    {"rifle11", 200},    {"rifle12", 200},    {"rifle13", 200},    {"rifle14", 200},    {"rifle15", 550},
    {"doublepis1", 400}, {"doublepis2", 400}, {"doublepis3", 400}, {"doublepis4", 400}, {"doublepis5", 400},
    {"doublepis6", 400}, {"dompar1", 450},    {"dompar2", 450},    {"dompar3", 450},    {"dompar4", 450},
    {"dompar5", 450},    {"dompar6", 450},
};
constexpr int kRewardGuns = 3, kBundles = 6;

}  // namespace

// The row must lie within the table, 0 to 31; it is used as an index without a check.
Ref<Object> gunsmithitem::buyButton(int gun) const {
  const Ref<Object> buttons[] = {
      pistol1buy,    pistol2buy,    pistol3buy,    pistol4buy,    pistol5buy,    pistol6buy, pistol7buy,
      rifle3buy,     rifle4buy,     rifle5buy,     rifle6buy,     rifle7buy,     rifle8buy,  rifle9buy,
      rifle10buy,    rifle11buy,    rifle12buy,    rifle13buy,    rifle14buy,    rifle15buy, doublepis1buy,
      doublepis2buy, doublepis3buy, doublepis4buy, doublepis5buy, doublepis6buy, dompar1buy, dompar2buy,
      dompar3buy,    dompar4buy,    dompar5buy,    dompar6buy};
  return buttons[gun];
}

Ref<Object> gunsmithitem::ownedDisplay(int gun) const {
  const Ref<Object> displays[] = {pistol1bought,    pistol2bought,    pistol3bought,    pistol4bought,
                                  pistol5bought,    pistol6bought,    pistol7bought,    rifle3bought,
                                  rifle4bought,     rifle5bought,     rifle6bought,     rifle7bought,
                                  rifle8bought,     rifle9bought,     rifle10bought,    rifle11bought,
                                  rifle12bought,    rifle13bought,    rifle14bought,    rifle15bought,
                                  doublepis1bought, doublepis2bought, doublepis3bought, doublepis4bought,
                                  doublepis5bought, doublepis6bought, dompar1bought,    dompar2bought,
                                  dompar3bought,    dompar4bought,    dompar5bought,    dompar6bought};
  return displays[gun];
}

void gunsmithitem::start() {
  const Ref<Object> rewardGuns[kRewardGuns] = {rewgun1, rewgun2, rewgun3};
  for (int gun = 0; gun < kRewardGuns; ++gun) {
    // The keys of the reward guns count from 1 and the array from 0, so rewgun1 goes with key 1.
    if (prefs().isSet(keys::olderRewardGun(gun + 1))) rewardGuns[gun]->show();
  }
}

void gunsmithitem::update() {
  const Ref<Object> badges[kBundles] = {b1bought, b2bought, b3bought, b4bought, b5bought, b6bought};
  // Bundles are numbered from 1 to 6, so bundle 6 has its badge at index 5.
  for (int bundle = kBundles; bundle >= 1; --bundle) {
    if (prefs().isSet(keys::olderBundle(bundle))) badges[bundle - 1]->show();
  }
  coin = prefs().get(keys::campCoins);
  for (int gun = 0; gun < static_cast<int>(std::size(kGuns)); ++gun) {
    // A gun that is not owned keeps its button and display as they are; nothing here turns an
    // owned gun back.
    if (!prefs().isSet(keys::olderGunOwned(kGuns[gun].name))) continue;
    ownedDisplay(gun)->show();
    buyButton(gun)->hide();
  }
}

void gunsmithitem::buy(int gun) {
  const OlderGunForSale& sold = kGuns[gun];
  // Payment comes first, so a refused purchase leaves the count and the ownership flag untouched.
  // For row 7 the price is 550, and the flag set is the one for "rifle3".
  if (!purchase(keys::campCoins, sold.price)) return;
  prefs().add(keys::olderGunsBought);
  prefs().setFlag(keys::olderGunOwned(sold.name));
}

}  // namespace shabgard
