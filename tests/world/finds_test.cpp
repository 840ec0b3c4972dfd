/*
 * Places the things that a hero can find in a level and checks what taking them stores in the
 * preferences. Most rewards are paid once, so several tests place a find again, or go on lighting
 * it, and expect the totals to stand still. The last two tests carry the result into the menu,
 * where the inventory and the album read what was saved.
 */
#include "keys/world.h"
#include "platform/store/preferences.h"
#include "world/level_test.h"

namespace shabgard {
namespace {

using Finds = LevelTest;

TEST_F(Finds, AHiddenItemNeedsTwoUnbrokenSecondsOfLight) {
  const std::string item = "{use: level/finds/hidden-item, with: {item: 4}, at: [12, 0]}";
  place(item);
  // Changing to the gun after 1.5 seconds breaks off the light. Another 1.5 seconds make three in
  // total, yet nothing is collected until the second stretch reaches 2.5. The last three seconds
  // of light must not pay again, so levelfill stays at 0.8.
  play(R"(
    wait 3
    tap Torch
    wait 1.5
    tap GunSlot
    wait 1
    tap Torch
    wait 1.5
    expect pref string collect4 == ""
    wait 1
    expect pref string collect4 == "t"
    expect text "آيتم مخفي پيدا شد"
    tap GunSlot
    tap Torch
    wait 3
    expect pref float levelfill == 0.8)");

  // On a new visit the item finds itself already collected and removes itself.
  enter("ground");
  place(item);
  play("wait 0.4\nexpect count Collecting_item == 0");
}

TEST_F(Finds, ExtraItemsExistOnlyAtTheExtremeDifficulty) {
  play("pref string difficulty \"----\"\nspawn level/finds/extra-item\nexpect count Collecting_item == 0");
  play("pref string difficulty \"X\"\nspawn level/finds/extra-item\nexpect count Collecting_item == 1");
}

// An amount of 10 gives 20, 10, 6, 2 and 0 as the difficulty rises, and 10 again at X. A pickup
// that heals nothing is still taken and counted.
TEST_F(Finds, SuppliesShrinkWithTheDifficultyAndAreTakenOnce) {
  int taken = 0;
  for (const auto& [difficulty, health] :
       {std::pair{"ez", 20}, {"-", 10}, {"--", 6}, {"---", 2}, {"----", 0}, {"X", 10}}) {
    play(concat("pref string difficulty \"", difficulty, "\"\nset playermovement.health 50"));
    place("{use: level/finds/health, with: {amount: 10}}");
    frames(4);
    EXPECT_NEAR(find<playermovement>()->health, 50 + health, 0.5) << difficulty;
    EXPECT_EQ(prefs().get(keys::healthPickups), ++taken);
  }
  const int rounds = find<playermovement>()->mxammo;
  play("spawn level/finds/ammo 0 0\nwait 0.2\nexpect pref int ammoaddcount == 1");
  EXPECT_GT(find<playermovement>()->mxammo, rounds);
}

TEST_F(Finds, ASecretPaysOnceAndStaysGone) {
  const std::string secret = "{use: level/finds/secret, with: {key: ball, value: mine}}";
  place(secret);
  play("wait 0.3\nexpect pref string ball == \"mine\"\nexpect text \"یک راز پیدا کردی!\"");
  // The stored value marks the secret as found, so the second one adds neither fill nor a level.
  place(secret);
  play("wait 0.3\nexpect pref float levelfill == 0.8\nexpect pref int levelup == 1");
}

TEST_F(Finds, AKeepsakeGoesToTheInventory) {
  place("{use: level/finds/keepsake, with: {number: 9}}");
  play(R"(
    wait 0.3
    pref int inventoryh 2
    scene menu
    wait 1.2
    tap OpenJournal
    wait 0.4
    tap OpenInventory
    wait 0.4
    expect INVENTORY.hidden1.active == false
    tap Slot9/Found
    expect INVENTORY.text9.active == true
    expect INVENTORY.text0.active == false)");
}

TEST_F(Finds, TheAlbumRecordsCompleteSets) {
  const std::string openAlbum = "scene menu\nwait 1.2\ntap OpenJournal\nwait 0.4\ntap OpenAlbum\nwait 0.2\n";
  // Starts at 1 so that item 0 is missing: fourteen of fifteen is not a complete set, while the
  // six extra items are.
  for (int item = 1; item < 15; ++item) prefs().setFlag(keys::hiddenItem(item));
  for (int item = 0; item < 6; ++item) prefs().setFlag(keys::extraHiddenItem(item));
  play(openAlbum + "expect text \"مخفی\"\nexpect text \"حلقه طلايي\"");
  EXPECT_FALSE(prefs().isSet(keys::allHiddenItems));
  EXPECT_FALSE(findByName("ItemsComplete"));
  EXPECT_TRUE(prefs().isSet(keys::allExtraHiddenItems));

  prefs().setFlag(keys::hiddenItem(0));
  // The completed set is recorded when the album opens, so it has to be opened again after the
  // last item is set.
  play(openAlbum);
  EXPECT_TRUE(prefs().isSet(keys::allHiddenItems));
  EXPECT_TRUE(findByName("ItemsComplete"));
}

}  // namespace
}  // namespace shabgard
