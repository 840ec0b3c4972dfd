/*
 * Checks the bundle shop, the offer that greets the player on the menu and the rewards for
 * finishing the story on hard difficulties. The tests set preferences, enter the menu and read
 * preferences or visible objects back. Finish marks are judged on entering the menu, so they have
 * to be set before "scene menu" is played.
 */
#include <set>
#include <string>

#include "keys/flow.h"
#include "keys/rewards.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "rewards/bundles/bundle_shop.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

class BundlesTest : public GameTest {
 protected:
  void openShop() {
    prefs().set(keys::gameRuns, 1);
    play("scene menu\ntap OpenShop\nwait 0.3\ntap OpenBundles\nwait 0.3");
  }
  static bundle& shop() { return *find<bundle>(); }
};

TEST_F(BundlesTest, ABundleIsSoldOnceAndItsFirstPurchaseReachesTheBundleAchievement) {
  const TemporaryFolder folder;
  restart(folder.file("save.db"));
  prefs().set(keys::gems, 130);
  openShop();
  play("tap Bundle8/Buy\nwait 0.1");
  EXPECT_TRUE(prefs().isSet(keys::bundleBought(8)));
  // The bundle costs 80 of the 130 gems.
  EXPECT_EQ(prefs().get(keys::gems), 50);
  EXPECT_EQ(prefs().get(keys::bundlesBought), 1);
  EXPECT_TRUE(prefs().isSet(keys::generalAchievement(6)));
  // These coins come from the achievement for the first purchase, not from the bundle.
  EXPECT_EQ(prefs().get(keys::coins), 50);
  // An active object in this list means that the bundle is still for sale; buying it turns the
  // object off.
  EXPECT_FALSE(shop().bought[8]->activeSelf());

  // howmuch sets the price that the next purchase call uses. The 50 gems left would cover this
  // one, so only ownership refuses it; the 60 below is refused for lack of gems.
  play("call bundle.howmuch 50\ncall bundle.BundleBUY 8");  // owned
  play("call bundle.howmuch 60\ncall bundle.BundleBUY 2");  // too dear
  EXPECT_EQ(prefs().get(keys::gems), 50);
  EXPECT_EQ(prefs().get(keys::bundlesBought), 1);
  EXPECT_FALSE(prefs().isSet(keys::bundleBought(2)));

  play("tap \"بسته‌های ویژه\"\nwait 0.1\ncall bundle.howmuch 0\ncall bundle.ELITEBUY 6");
  EXPECT_TRUE(prefs().isSet(keys::eliteBundleBought(6)));
  // Elite bundles add to the same count as ordinary ones.
  EXPECT_EQ(prefs().get(keys::bundlesBought), 2);

  // This mark is written without the shop, to show that the shop reads its state from the
  // preferences when it opens.
  prefs().setFlag(keys::bundleBought(19));
  prefs().flush();
  restart(folder.file("save.db"));
  openShop();
  for (const int bought : {8, 19}) EXPECT_FALSE(shop().bought[bought]->activeSelf()) << bought;
  EXPECT_TRUE(shop().bought[0]->activeSelf());
  EXPECT_FALSE(shop().bought_elite[6]->activeSelf());
  EXPECT_EQ(prefs().get(keys::coins), 50);
}

TEST_F(BundlesTest, FromTheSecondStartOnOneOfTheFiveOffersGreetsThePlayer) {
  const auto offersShown = [] {
    const bundlepopUp& promotion = *find<bundlepopUp>();
    int shown = 0;
    for (const Ref<Object>& offer :
         {promotion.gold, promotion.contactus, promotion.rateus, promotion.powerup, promotion.wheel}) {
      shown += offer->activeSelf();
    }
    return shown;
  };
  play("scene menu");
  EXPECT_EQ(offersShown(), 0);

  prefs().set(keys::gameRuns, 2);
  std::set<int> drawn;
  // If the five offers are equally likely, a given one is missing from all 30 starts with a chance
  // of 0.8^30, about 0.1 percent.
  for (int start = 0; start < 30; ++start) {
    play("scene menu");
    EXPECT_EQ(offersShown(), 1);
    drawn.insert(find<bundlepopUp>()->b);
  }
  EXPECT_EQ(drawn.size(), 5u);
  // The tap below needs the wheel's offer on screen, so the menu is entered again until it comes
  // up, at most 50 times.
  for (int start = 0; start < 50 && find<bundlepopUp>()->b != 4; ++start) play("scene menu");

  play("tap Wheel/Window/Buttons/Button\nwait 0.3");
  EXPECT_EQ(play("print reward_daily.UiSpinButton.active"), "true\n");
}

TEST_F(BundlesTest, TwentyTwoOlderVeryHardMarksEarnTheVeryHardReward) {
  // One differing mark among the 22 withholds the reward, even an "X", which does count towards it
  // among the newer marks tested below.
  for (int mark = 1; mark <= 22; ++mark)
    prefs().set(keys::olderHardFinish(mark), mark == 9 ? "X" : "veryhard");
  play("scene menu");
  EXPECT_FALSE(prefs().isSet(keys::storyOnVeryHard));
  // setFlag replaces the odd mark with one that counts, and the next entry to the menu grants the
  // reward.
  prefs().setFlag(keys::olderHardFinish(9));
  play("scene menu");
  EXPECT_TRUE(prefs().isSet(keys::storyOnVeryHard));
}

struct Story {
  const char* mark;
  const char* exception;  ///< One level's own mark, when it differs.
  bool veryHard, extreme;
};

class HardFinishTest : public GameTest, public testing::WithParamInterface<Story> {};

TEST_P(HardFinishTest, TheWholeStoryOnTheHardestDifficultiesEarnsItsRewards) {
  const Story& story = GetParam();
  for (int level = 1; level <= 53; ++level)
    prefs().set(keys::hardFinish(level), level <= 45 ? story.mark : "");
  // Side 4 gets no mark, and the rewards are expected without it.
  for (const int side : {1, 2, 3, 5}) prefs().set(keys::sideHardFinish(side), story.mark);
  // Has to follow the loop, which would otherwise write over level 17.
  if (*story.exception) prefs().set(keys::hardFinish(17), story.exception);
  play("scene menu");
  EXPECT_EQ(prefs().isSet(keys::storyOnVeryHard), story.veryHard);
  EXPECT_EQ(prefs().isSet(keys::storyOnExtreme), story.extreme);
}

// A single level decides: "X" throughout earns both rewards, one "veryhard" among them costs the
// extreme one, and one "done" costs both.
INSTANTIATE_TEST_SUITE_P(Marks, HardFinishTest,
                         testing::Values(Story{"veryhard", "", true, false}, Story{"X", "", true, true},
                                         Story{"X", "veryhard", true, false},
                                         Story{"veryhard", "X", true, false},
                                         Story{"X", "done", false, false},
                                         Story{"veryhard", "", true, false}));

}  // namespace

}  // namespace shabgard
