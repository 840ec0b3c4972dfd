/*
 * Runs the older guns' shop from three parallel tables: the guns with their prices, their buy
 * buttons and their owned displays. Buying records the gun in the store and touches no button;
 * update finds the flag there and changes the display, so ownership from an earlier session shows
 * in the same way. Reward guns are looked up in start, while bundle badges and coins are read
 * again at each update.
 */
#include "armoury/older_set/gun_shop.h"

#include "keys/armoury.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

struct OlderGunForSale {
  const char* name;  ///< Also its key of ownership.
  int price;         ///< In the second coin purse.
};

// The row number is what buy receives and what indexes both member tables below. A new gun needs
// an entry at the same place in all three, because update loops over the length of this table
// alone and would read past the end of a shorter one.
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

/// Each gun's buy button and owned display, in the order of the table of guns.
constexpr Ref<Object> gunsmithitem::*kBuyButtons[] = {
    &gunsmithitem::pistol1buy,    &gunsmithitem::pistol2buy,    &gunsmithitem::pistol3buy,
    &gunsmithitem::pistol4buy,    &gunsmithitem::pistol5buy,    &gunsmithitem::pistol6buy,
    &gunsmithitem::pistol7buy,    &gunsmithitem::rifle3buy,     &gunsmithitem::rifle4buy,
    &gunsmithitem::rifle5buy,     &gunsmithitem::rifle6buy,     &gunsmithitem::rifle7buy,
    &gunsmithitem::rifle8buy,     &gunsmithitem::rifle9buy,     &gunsmithitem::rifle10buy,
    &gunsmithitem::rifle11buy,    &gunsmithitem::rifle12buy,    &gunsmithitem::rifle13buy,
    &gunsmithitem::rifle14buy,    &gunsmithitem::rifle15buy,    &gunsmithitem::doublepis1buy,
    &gunsmithitem::doublepis2buy, &gunsmithitem::doublepis3buy, &gunsmithitem::doublepis4buy,
    &gunsmithitem::doublepis5buy, &gunsmithitem::doublepis6buy, &gunsmithitem::dompar1buy,
    &gunsmithitem::dompar2buy,    &gunsmithitem::dompar3buy,    &gunsmithitem::dompar4buy,
    &gunsmithitem::dompar5buy,    &gunsmithitem::dompar6buy};
// These are pointers to members, not to objects: they name a field of the class, and update
// applies them to its own instance with this->*. Entry 20, for example, is doublepis1bought,
// matching row 20 of the guns, "doublepis1". The fields have to stay public, since the tables
// stand outside the class.
constexpr Ref<Object> gunsmithitem::*kOwnedDisplays[] = {
    &gunsmithitem::pistol1bought,    &gunsmithitem::pistol2bought,    &gunsmithitem::pistol3bought,
    &gunsmithitem::pistol4bought,    &gunsmithitem::pistol5bought,    &gunsmithitem::pistol6bought,
    &gunsmithitem::pistol7bought,    &gunsmithitem::rifle3bought,     &gunsmithitem::rifle4bought,
    &gunsmithitem::rifle5bought,     &gunsmithitem::rifle6bought,     &gunsmithitem::rifle7bought,
    &gunsmithitem::rifle8bought,     &gunsmithitem::rifle9bought,     &gunsmithitem::rifle10bought,
    &gunsmithitem::rifle11bought,    &gunsmithitem::rifle12bought,    &gunsmithitem::rifle13bought,
    &gunsmithitem::rifle14bought,    &gunsmithitem::rifle15bought,    &gunsmithitem::doublepis1bought,
    &gunsmithitem::doublepis2bought, &gunsmithitem::doublepis3bought, &gunsmithitem::doublepis4bought,
    &gunsmithitem::doublepis5bought, &gunsmithitem::doublepis6bought, &gunsmithitem::dompar1bought,
    &gunsmithitem::dompar2bought,    &gunsmithitem::dompar3bought,    &gunsmithitem::dompar4bought,
    &gunsmithitem::dompar5bought,    &gunsmithitem::dompar6bought};

}  // namespace

void gunsmithitem::start() {
  const Ref<Object> rewardGuns[kRewardGuns] = {rewgun1, rewgun2, rewgun3};
  for (int gun = 0; gun < kRewardGuns; ++gun) {
    // Reward keys start at 1, so index 0, rewgun1, is shown by key 1. A gun without its key is
    // left as the scene has it.
    if (prefs().isSet(keys::olderRewardGun(gun + 1))) rewardGuns[gun]->show();
  }
}

void gunsmithitem::update() {
  const Ref<Object> badges[kBundles] = {b1bought, b2bought, b3bought, b4bought, b5bought, b6bought};
  for (int bundle = kBundles; bundle >= 1; --bundle) {
    // The badge index is one less than the bundle number: bundle 1 shows b1bought at index 0.
    if (prefs().isSet(keys::olderBundle(bundle))) badges[bundle - 1]->show();
  }
  coin = prefs().get(keys::campCoins);
  for (int gun = 0; gun < static_cast<int>(std::size(kGuns)); ++gun) {
    // Skipping here means that update only ever moves a gun towards owned; it never brings a buy
    // button back.
    if (!prefs().isSet(keys::olderGunOwned(kGuns[gun].name))) continue;
    (this->*kOwnedDisplays[gun])->show();
    (this->*kBuyButtons[gun])->hide();
  }
}

void gunsmithitem::buy(int gun) {
  const OlderGunForSale& sold = kGuns[gun];
  // Nothing is recorded unless the purchase succeeds. Buying row 0 costs 100 from the camp coins,
  // adds one to the count of guns bought and sets the flag of "pistol1", which the next update
  // picks up.
  if (!purchase(keys::campCoins, sold.price)) return;
  prefs().add(keys::olderGunsBought);
  prefs().setFlag(keys::olderGunOwned(sold.name));
}

}  // namespace shabgard
