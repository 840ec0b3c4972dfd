/*
 * Tests the chest shop from purchase to reward panel, and the reward catalogue behind it. A
 * purchase goes through Gold_Chest or SEASONAL_CHEST by its type, takes the price from one purse,
 * and has a giver hand out the first unowned slot from a drawn index onwards. Ownership is kept in
 * the preferences as a flag for each family and slot, holding a mark that differs between chests,
 * and separate counters hold the opens. Tests that go through several chests either empty each one
 * in turn or erase the preferences between cases, and close the reward panel before buying again.
 */
#include <climits>
#include <map>
#include <set>

#include "keys/rewards.h"
#include "platform/content/table.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/chests/chest_rewards.h"
#include "rewards/chests/chest_shop.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

/// One way to buy a chest, and what it hands out.
struct Sale {
  // The number in a type need not match that of its reward family: gemch9 hands out family chest11
  // but counts its opens under chest9.
  const char* type;
  // Chooses the operation that sells the type; the other one ignores it.
  bool seasonal;
  std::vector<std::string_view> families;
  // Slots of all the families together, so two families of 25 make 50. It is also the number of
  // purchases that empties the chest.
  int slots;
  // The mark that this chest writes into the flags of its families. A flag holding another mark
  // does not count as owned.
  const char* owned;
  const char* counter;
  const char* card;  ///< Its card on the shop screen.
};

// The slots add up to 485, the total number of opens expected once every chest here has been
// emptied.
const Sale kSales[] = {
    {"goldch1", false, {"chest1"}, 25, "t", "chest1", "Chest1"},
    {"gemch2", false, {"chest2"}, 25, "t", "chest2", "Chest2"},
    {"goldch3", false, {"chest3"}, 25, "t", "chest3", "Chest3"},
    {"gemch4", false, {"chest4"}, 25, "t", "chest4", "Chest4"},
    {"goldch5", false, {"chest5"}, 25, "t", "chest5", "Chest5"},
    {"gemch6", false, {"chest6"}, 25, "t", "chest6", "Chest6"},
    {"gemch7", false, {"chest7", "chest8"}, 50, "t", "chest7", "Chest7"},
    {"gemch8", false, {"chest9", "chest10"}, 50, "t", "chest8", "Chest8"},
    {"gemch9", true, {"chest11"}, 50, "done", "chest9", "Chest9"},
    {"gemch10", true, {"chest12"}, 50, "done", "chest10", "Chest10"},
    {"gemch11", true, {"chest13"}, 50, "tx", "chest11", "Chest11"},
    {"gemmagic", true, {"chestmagic"}, 10, "t", "chestmagic", "ChestMagic"},
    {"gemmagic2", true, {"chestmagic2"}, 10, "donex", "chestmagic2", "ChestMagic2"},
    {"gemwinter", true, {"chestwinter"}, 5, "t", "chestwinter", "ChestWinter"},
    {"gemspring", true, {"chestspring"}, 20, "t", "chestspring", "ChestSpring"},
    {"goldsummer", true, {"chestsummer"}, 20, "t", "chestsummer", "ChestSummer"},
    {"gemautumn", true, {"chestautumn"}, 20, "tm", "chestautumn", "ChestAutumn"},
};

// A row of the picture table. Rows of the same list keep their order, so a reward's picture number
// is an index within its own list.
struct PictureRow {
  std::string list;
  Picture picture;
  EXPOSE(list, picture)
};

/// The shop as a player reaches it, with full purses.
class ChestShop : public GameTest {
 protected:
  ChestShop() {
    play("scene menu\nwait 1\ntap Home/Dock/OpenShop\ntap OpenChests\nwait 0.5");
    shop = find<CHEST_MNG>();
    fill(100000);
  }

  // Fills both purses alike, so a test need not know which one a sale draws on.
  static void fill(int amount) {
    prefs().set(keys::coins, amount);
    prefs().set(keys::gems, amount);
  }
  void buy(const Sale& sale) { sale.seasonal ? shop->SEASONAL_CHEST(sale.type) : shop->Gold_Chest(sale.type); }
  // Has to follow each reward before the next purchase, as some chests leave a panel that is still
  // open unchanged.
  void closePanel() { play("tap Reward/Take"); }
  static bool shown(const Ref<Image>& image) { return image->object().active(); }
  bool locked(const Sale& sale) const { return shop->object().descendant(sale.card)->child("Locker")->active(); }

  CHEST_MNG* shop = nullptr;
};

TEST_F(ChestShop, EmptyingEveryChestHandsOutEachRewardOnceAndShowsIt) {
  std::map<std::string, List<Picture>> pictures;
  for (const PictureRow& row : table<PictureRow>("rewards/chest-pictures")) pictures[row.list].push_back(row.picture);

  // The preferences are not erased between sales, so the chests share one running total of opens.
  for (const Sale& sale : kSales) {
    SCOPED_TRACE(sale.type);
    std::set<std::string> given;
    for (int purchase = 0; purchase < sale.slots; ++purchase) {
      std::map<int, std::string> before;
      for (int family = 0; family < std::ssize(sale.families); ++family) {
        for (int slot = 0; slot < 50; ++slot) {
          // Keeps the stored values from before the purchase, so that the changed flag can be
          // found afterwards. Keys are spaced 50 to a family: slot 3 of the second family is 53,
          // clear of the first family's 0 to 49.
          before[family * 50 + slot] = prefs().get(keys::chestSlot(sale.families[family], slot, sale.owned));
        }
      }
      buy(sale);
      int newlyOwned = 0;
      for (int family = 0; family < std::ssize(sale.families); ++family) {
        for (int slot = 0; slot < 50; ++slot) {
          const FlagKey flag = keys::chestSlot(sale.families[family], slot, sale.owned);
          if (before[family * 50 + slot] == prefs().get(flag)) continue;
          ++newlyOwned;
          EXPECT_TRUE(prefs().isSet(flag));
          // Inserting a flag that is already in the set fails, which catches a slot handed out
          // twice over the life of the chest.
          EXPECT_TRUE(given.insert(std::string(flag.name())).second) << flag.name();
          // Safe to look up only here: the loop runs to 50 even for shorter families, but the flag
          // that changed belongs to a slot that exists.
          const ChestReward& reward = *chestReward(sale.families[family], slot);
          EXPECT_EQ(shop->textname->text, reward.text);
          EXPECT_EQ(shop->textnickname->text, reward.word);
          EXPECT_EQ(shown(shop->basepic), reward.pictured());
          if (reward.pictured()) {
            EXPECT_EQ(shop->basepic->picture, pictures[reward.list][reward.picture]);
          }
          EXPECT_EQ(shown(shop->basepic1), reward.second >= 0);
          EXPECT_EQ(shop->legonly->active(), reward.quality == "legendary");
        }
      }
      // One purchase changes one flag over all the families of the chest, never none and never
      // two.
      EXPECT_EQ(newlyOwned, 1);
      closePanel();
    }
    EXPECT_EQ(prefs().get(keys::chestOpens(sale.counter)), sale.slots);
    // The shop needs a frame to bring the lock up to date with the new count.
    frames(1);
    EXPECT_TRUE(locked(sale));

    // An empty chest takes nothing, even from a button that its lock has not covered.
    fill(1000);
    buy(sale);
    // Adding the purses lets one check serve for coins and gems: 1000 + 1000 must still be there.
    EXPECT_EQ(prefs().get(keys::coins) + prefs().get(keys::gems), 2000);
    EXPECT_EQ(prefs().get(keys::chestOpens(sale.counter)), sale.slots);
    fill(100000);
  }
  EXPECT_EQ(prefs().get(keys::chestsOpened), 485);
}

/// A drawn slot index, the flags already written, and the slot that the giver must hand out.
struct Draw {
  const char* name;
  const char* giver;  ///< The giver's operation.
  const char* index;  ///< Its field of the drawn slot.
  // Counted across the families of the chest, as is the slot given. In chest 7, whose first family
  // has 25 slots, index 25 means chest8_item0.
  int drawn;
  // Written as raw strings rather than through the flag keys, so that a case can plant the mark of
  // another chest.
  std::vector<std::pair<std::string, std::string>> flags;
  int given;
  const char* flagGiven;
  const char* mark;
};

TEST_F(ChestShop, AGiverHandsOutTheFirstUnownedSlotFromTheDrawnOneOnwards) {
  // All 25 slots of the first family, so that a draw of 10 must run past its end to reach a free
  // slot.
  const std::vector<std::pair<std::string, std::string>> chest7Full = [] {
    std::vector<std::pair<std::string, std::string>> flags;
    for (int slot = 0; slot < 25; ++slot) flags.emplace_back(concat("chest7_item", slot), "t");
    return flags;
  }();
  const Draw draws[] = {
      {"the drawn slot is free", "Chest1_giver", "randchest1", 7, {}, 7, "chest1_item7", "t"},
      {"the last slots are owned, so it wraps round",
       "Chest1_giver",
       "randchest1",
       23,
       {{"chest1_item22", "t"}, {"chest1_item23", "t"}, {"chest1_item24", "t"}},
       0,
       "chest1_item0",
       "t"},
      {"chest 7 passes on to its second family", "Chest7_giver", "randchest7", 10, chest7Full,
       25, "chest8_item0", "t"},
      {"chest 8 wraps from its second family to its first",
       "Chest8_giver",
       "randchest8",
       49,
       {{"chest10_item24", "t"}},
       0,
       "chest9_item0",
       "t"},
      {"another chest's mark is no mark", "Chest11_giver", "randchest11", 5,
       {{"chest13_item5", "done"}}, 5, "chest13_item5", "tx"},
      {"the second magic chest owns only its own mark",
       "Chestmagic2_giver",
       "randchestmagic2",
       3,
       {{"chestmagic2_item3", "donex"}, {"chestmagic2_item4", "t"}},
       4,
       "chestmagic2_item4",
       "donex"},
      {"the autumn chest likewise", "ChestAutumn_giver", "randchestautumn", 19,
       {{"chestautumn_item19", "tm"}, {"chestautumn_item0", "t"}}, 0, "chestautumn_item0", "tm"},
  };
  for (const Draw& draw : draws) {
    SCOPED_TRACE(draw.name);
    // Removes the flags of the previous draw, which could otherwise make a slot look owned.
    prefs().eraseAll();
    for (const auto& [key, value] : draw.flags) prefs().set(StringKey{key}, value);
    play(concat("set CHEST_MNG.", draw.index, " ", draw.drawn, "\ncall CHEST_MNG.", draw.giver));
    // The giver writes the slot it settled on back into the index field. With 23 drawn and 23 and
    // 24 owned, the field ends as 0.
    EXPECT_EQ(play(concat("print CHEST_MNG.", draw.index)), concat(draw.given, "\n"));
    // A slot that held a foreign mark is overwritten with the chest's own: chest13_item5 goes from
    // done to tx.
    EXPECT_EQ(prefs().get(StringKey{draw.flagGiven}), draw.mark);
  }
}

TEST_F(ChestShop, APurchaseTakesItsPriceFromItsOwnPurseOrTellsOfTheShortfall) {
  struct Case {
    const char* type;
    bool seasonal;
    int coins, gems;
    int coinsLeft, gemsLeft;
    const char* counter;
    int opens;
  };
  // The pair with 288 and 289 gems stands on either side of one price: the first buys nothing and
  // keeps its gems, the second ends at 0. The last two rows have money enough but name a type that
  // the operation does not sell.
  const Case cases[] = {
      {"gemch1", false, 0, 39, 0, 0, "chest1", 1},
      {"gemmagic", true, 0, 288, 0, 288, "chestmagic", 0},
      {"gemmagic", true, 0, 289, 0, 0, "chestmagic", 1},
      {"goldautumn", true, 1250, 0, 0, 0, "chestautumn", 1},
      {"gemmagic", false, 0, 500, 0, 500, "chestmagic", 0},  // not a type of Gold_Chest
      {"goldch9", true, 5000, 5000, 5000, 5000, "chest9", 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.type);
    // Starts each case with no chest opened, so the achievement for the first one is earned again
    // and its 50 coins belong in the sum.
    prefs().eraseAll();
    prefs().set(keys::coins, each.coins);
    prefs().set(keys::gems, each.gems);
    each.seasonal ? shop->SEASONAL_CHEST(each.type) : shop->Gold_Chest(each.type);
    // For goldautumn, 1250 coins pay the price and 50 come back, so the purse ends at 0 + 50 * 1 =
    // 50.
    EXPECT_EQ(prefs().get(keys::coins), each.coinsLeft + 50 * each.opens);  // the first chest's achievement
    EXPECT_EQ(prefs().get(keys::gems), each.gemsLeft);
    EXPECT_EQ(prefs().get(keys::chestOpens(each.counter)), each.opens);
    EXPECT_EQ(prefs().get(keys::chestsOpened), each.opens);
    // The panel appears only for a chest that was opened, and is closed below so that the next
    // case starts without it.
    EXPECT_EQ(shop->lockpanel->active(), each.opens == 1);
    if (each.opens == 1) closePanel();
  }
}

TEST_F(ChestShop, CountsFallWithTheOpensOfTheirChests) {
  prefs().set(keys::chestOpens("chest1"), 1);
  prefs().set(keys::chestOpens("chest2"), 1);
  prefs().set(keys::chestOpens("chest7"), 53);
  prefs().set(keys::chestOpens("chestsummer"), 20);
  frames(1);
  // Chests 1 and 2 share one count of 50, so an open of each leaves 48.
  EXPECT_EQ(shop->chest1counttxt->text, "48");
  // The fourth count belongs to chest 7: 50 - 53 = -3. It is shown below zero rather than held at
  // 0.
  EXPECT_EQ(shop->chest4counttxt->text, "-3");
  EXPECT_EQ(shop->chestsummercounttxt->text, "0");
  // The lock goes by the opens of its own chest, and one open is far from emptying it.
  EXPECT_FALSE(shop->chest1locker->active());
  EXPECT_TRUE(shop->chest7locker->active());
  EXPECT_TRUE(shop->chestsummerlocker->active());
}

TEST_F(ChestShop, PairedCountersAtTheEndsOfTheirRangeDoNotOverflowTheCount) {
  for (const int end : {INT_MAX, INT_MIN}) {
    prefs().set(keys::chestOpens("chest1"), end);
    prefs().set(keys::chestOpens("chest2"), end);
    frames(1);
    // Two counters at INT_MAX give 50 - 4294967294 = -4294967244, below the range of int, so the
    // text stops at INT_MIN. Wrapped arithmetic would show 52 instead. Two at INT_MIN stop at
    // INT_MAX in the same way.
    EXPECT_EQ(shop->chest1counttxt->text, std::to_string(end == INT_MAX ? INT_MIN : INT_MAX));
  }
}

TEST_F(ChestShop, TheRewardPanelShowsEachKindOfReward) {
  // A title hides both pictures; the next reward shows them again, but chests 9 to 11 leave the panel be
  // while it is still open.
  shop->randchest1 = 19;
  // Calling a giver directly takes no money and fixes the drawn slot, so the kind of reward is
  // known.
  shop->Chest1_giver();
  EXPECT_FALSE(shown(shop->basepic));
  EXPECT_FALSE(shown(shop->qualitypic));
  EXPECT_EQ(shop->textnickname->text, "سایبورگ");
  shop->randchest9 = 0;
  shop->Chest9_giver();
  // Still the title's panel, although chest 9 has given its slot 0.
  EXPECT_FALSE(shown(shop->basepic));
  closePanel();
  shop->randchest9 = 1;
  shop->Chest9_giver();
  EXPECT_TRUE(shown(shop->basepic));
  EXPECT_EQ(shop->textnickname->text, "");

  // A pair of eyes shows two pictures.
  shop->randchest2 = 9;
  shop->Chest2_giver();
  EXPECT_TRUE(shown(shop->basepic1));
  EXPECT_EQ(shop->basepic1->picture, shop->rewimg_eye[1]);

  // The magic chest's marker stands out for its legendary rewards alone.
  shop->randchestmagic = 3;
  shop->Chestmagic_giver();
  EXPECT_TRUE(shop->legonly->active());
  shop->randchestmagic = 2;
  shop->Chestmagic_giver();
  EXPECT_FALSE(shop->legonly->active());
  // A reward with one picture must hide the second one that the pair of eyes left showing.
  EXPECT_FALSE(shown(shop->basepic1));
}

TEST(ChestRewards, TheQualityTintGrowsOverTheFirstSecond) {
  const Color start = Color::bytes(0, 0, 0, 0), rare = Color::bytes(99, 198, 255, 220);
  // Half of each byte, with the fraction dropped: 99 gives 49.5 and so 49, and 255 gives 127.
  EXPECT_EQ(qualityTint(start, rare, 0.5), Color::bytes(49, 99, 127, 110));
  // Times beyond the first second stay at the full colour.
  EXPECT_EQ(qualityTint(start, rare, 3), rare);
  EXPECT_EQ(qualityTint(start, rare, 0), start);
}

TEST(ChestRewards, TheCatalogueHoldsEverySlotOfEveryFamily) {
  const std::pair<const char*, int> families[] = {
      {"chest1", 25},  {"chest2", 25},  {"chest3", 25},     {"chest4", 25},      {"chest5", 25},
      {"chest6", 25},  {"chest7", 25},  {"chest8", 25},     {"chest9", 25},      {"chest10", 25},
      {"chest11", 50}, {"chest12", 50}, {"chest13", 50},    {"chestmagic", 10},  {"chestmagic2", 10},
      {"chestwinter", 5}, {"chestspring", 20}, {"chestsummer", 20}, {"chestautumn", 20}};
  int rows = 0;
  for (const auto& [family, slots] : families) {
    for (int slot = 0; slot < slots; ++slot) {
      const ChestReward* reward = chestReward(family, slot);
      ASSERT_TRUE(reward) << family << slot;
      // A reward has either a picture or a word, never both and never neither. The word is what
      // the panel shows for a title.
      EXPECT_EQ(reward->pictured(), reward->word.empty()) << family << slot;
      ++rows;
    }
    // The first index past a family's end gives null, which also proves that the family is no
    // longer than listed.
    EXPECT_FALSE(chestReward(family, slots));
  }
  EXPECT_EQ(rows, 485);
}

}  // namespace
}  // namespace shabgard
