/*
 * Exercises two shop panels, the forge and the older gunsmith, by placing their content in an
 * empty scene, calling their purchase and choice methods and reading back both the stored
 * preferences and the visible objects. Each fixture lets two frames pass after placing its panel.
 * Purses and owned items live in the preferences, so a test sets them there and finds the outcome
 * there; displays that follow a preference are read after a further frame.
 */
#include "armoury/forge/forge.h"
#include "armoury/older_set/gun_select.h"
#include "armoury/older_set/gun_shop.h"
#include "keys/armoury.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class ForgeTest : public EmptySceneTest {
 protected:
  // Places another panel on each call, so a test calls this once and keeps the reference.
  build_system& forge() {
    place("{use: armoury/forge}");
    frames(2);
    return *find<build_system>();
  }
};

// The prices are handed to the shop first and Build charges them. With 500 coins but 19 orbs
// against a price of 20 nothing is paid, not even the coins; one more orb lets the same call go
// through.
TEST_F(ForgeTest, MakesAnEntryForBothPricesAndPutsItsButtonAway) {
  build_system& shop = forge();
  prefs().set(keys::coins, 500);
  prefs().set(keys::orbs, 19);
  shop.howmuchgold(500);
  shop.howmuchgooy(20);
  shop.Build(3);
  EXPECT_FALSE(prefs().isSet(keys::forgedWeapon(3)));
  EXPECT_EQ(prefs().get(keys::coins), 500);

  prefs().set(keys::orbs, 20);
  shop.Build(3);
  EXPECT_TRUE(prefs().isSet(keys::forgedWeapon(3)));
  EXPECT_EQ(prefs().get(keys::coins), 0);
  EXPECT_EQ(prefs().get(keys::orbs), 0);
  EXPECT_EQ(prefs().get(keys::itemsBought), 1);
  // The neighbour's button stays, so the purchase touches its own index alone.
  EXPECT_FALSE(shop.bought[3]->activeSelf());
  EXPECT_TRUE(shop.bought[4]->activeSelf());
}

// Two purchases of set 11 at 100 coins use up the 200 and count as two items. The orb price of 0
// is met although the test stores no orbs.
TEST_F(ForgeTest, AnArmourSetIsMadeTheSameWayAndNothingIsAskedOfOwnership) {
  build_system& shop = forge();
  prefs().set(keys::coins, 200);
  shop.howmuchgold(100);
  shop.howmuchgooy(0);
  shop.Buildarmor(11);
  shop.Buildarmor(11);
  EXPECT_TRUE(prefs().isSet(keys::forgedArmor(11)));
  EXPECT_FALSE(shop.bought_armor[11]->activeSelf());
  EXPECT_EQ(prefs().get(keys::coins), 0);
  EXPECT_EQ(prefs().get(keys::itemsBought), 2);
}

TEST_F(ForgeTest, ShowsTheOrbs) {
  build_system& shop = forge();
  prefs().set(keys::orbs, 42);
  frames(1);
  EXPECT_EQ(shop.gooytxt->text, "42");
}

/// The shipped gunsmith, the older gun set's choice and shop in one.
class GunsmithTest : public EmptySceneTest {
 protected:
  // Preferences that the screen should find at its start are set before this call.
  void open() {
    screen_ = &place("{use: armoury/gunsmith}");
    frames(2);
  }
  gunsmithbuy& choice() { return *find<gunsmithbuy>(); }
  gunsmithitem& shop() { return *find<gunsmithitem>(); }
  /// Among the labels of every gun's choose button.
  int chosenLabels() {
    int chosen = 0;
    // A lambda cannot name itself, so it receives itself as an argument to walk the tree. Hidden
    // objects count too, and an object named Choose must have a Label child with a Text.
    const auto count = [&](const auto& self, const Object& object) -> void {
      if (object.name() == "Choose") chosen += object.child("Label")->get<Text>()->text == "انتخاب شده";
      for (const auto& child : object.children()) self(self, *child);
    };
    count(count, *screen_);
    return chosen;
  }
  Object* screen_ = nullptr;
};

TEST_F(GunsmithTest, AChoiceStoresItsGunAndMarksItsLabelAlone) {
  open();
  struct Case {
    void (gunsmithbuy::*press)();
    int id;
    const char* gunClass;
    Ref<Text> gunsmithbuy::*label;
  };
  // The ids do not follow the numbers in the method names: Pistol5 stores 6. The last case repeats
  // the one before it, since choosing the chosen gun again must keep it chosen.
  for (const Case& pressed : {Case{&gunsmithbuy::Pistol2, 2, "PIS", &gunsmithbuy::pistol2},
                              Case{&gunsmithbuy::Pistol5, 6, "PISSHOTY", &gunsmithbuy::pistol5},
                              Case{&gunsmithbuy::RIFLEB3, 32, "DOMPAR", &gunsmithbuy::domparbundle1},
                              Case{&gunsmithbuy::RIFLEB4, 33, "RIFLESHOTY", &gunsmithbuy::riflebundle3},
                              Case{&gunsmithbuy::REWARDGUN1, 41, "PIS", &gunsmithbuy::rewgun1},
                              Case{&gunsmithbuy::REWARDGUN1, 41, "PIS", &gunsmithbuy::rewgun1}}) {
    (choice().*pressed.press)();
    EXPECT_EQ(prefs().get(keys::olderGun), pressed.id);
    EXPECT_EQ(prefs().get(keys::olderGunClass), pressed.gunClass);
    EXPECT_EQ((choice().*pressed.label)->text, "انتخاب شده");
    EXPECT_EQ(chosenLabels(), 1);
  }
}

TEST_F(GunsmithTest, AGunIsBoughtOnceForTheSecondPurse) {
  prefs().set(keys::olderGunOwned("rifle3"), "-");
  prefs().set(keys::olderRewardGun(2), "-");
  open();
  EXPECT_FALSE(shop().rifle3buy->activeSelf());
  EXPECT_TRUE(shop().rifle3bought->activeSelf());
  EXPECT_TRUE(shop().rewgun2->activeSelf());
  EXPECT_FALSE(shop().rewgun1->activeSelf());

  // One coin short of the price of 225: nothing is taken, and the error shows without a frame in
  // between.
  prefs().set(keys::campCoins, 224);
  shop().pistol4();
  EXPECT_EQ(prefs().get(keys::campCoins), 224);
  EXPECT_TRUE(shop().error->activeSelf());
  // Exactly enough for pistol4 at 225 and pistol1 at 100, so an empty purse afterwards confirms
  // both prices.
  prefs().set(keys::campCoins, 225 + 100);
  frames(1);
  shop().pistol4();
  frames(1);
  shop().pistol1();
  frames(1);
  EXPECT_EQ(prefs().get(keys::campCoins), 0);
  EXPECT_EQ(prefs().get(keys::olderGunsBought), 2);
  EXPECT_TRUE(prefs().isSet(keys::olderGunOwned("pistol4")));
  EXPECT_TRUE(shop().succes->activeSelf());
  EXPECT_FALSE(shop().error->activeSelf()) << "the earlier failure no longer shows";
  EXPECT_FALSE(shop().pistol4buy->activeSelf());
  EXPECT_TRUE(shop().pistol1bought->activeSelf());

  // The open screen picks up a bundle as well, a frame after its key appears.
  prefs().set(keys::olderBundle(3), "-");
  frames(1);
  EXPECT_TRUE(shop().b3bought->activeSelf());
}

}  // namespace
}  // namespace shabgard
