/*
 * Tests the face shop, its tab bar and the profile showcase on placed scene objects. Each test
 * calls the methods that the buttons would, then compares stored preferences with what labels,
 * pictures and panels show. Hiding and showing the shop object stands for leaving and reopening
 * it, which makes it read the preferences afresh.
 */
#include "appearance/face/face_shop.h"

#include "appearance/tab_bar.h"
#include "platform/animation/animator.h"

#include "appearance/look/look_applier.h"
#include "appearance/profile/showcase.h"
#include "appearance/profile/titles_and_banners.h"
#include "keys/appearance.h"
#include "keys/rewards.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class FaceShopTest : public EmptySceneTest {
 protected:
  Object& shopObject() {
    Object& object = place("{use: appearance/face-shop}");
    frames(1);
    return object;
  }
  // Dereferences whatever the search finds, so shopObject has to come first in a test.
  static custom_head& figure() { return *find<custom_head>(); }
};

TEST_F(FaceShopTest, ShowingAndBuyingTakeOffWhatWasTriedOnAndTheFigureShowsIt) {
  Object& object = shopObject();
  auto& shop = *object.get<CH_CUSTOM_SET>();
  custom_head& look = figure();

  shop.HAIR_TEST(5);
  EXPECT_EQ(look.HAIRS_place->picture, look.hairmaterial[5]);
  // Reopening drops the preview: the figure goes from hair 5 back to hair 0, with nothing bought.
  object.hide();
  object.show();
  EXPECT_EQ(prefs().get(keys::hair.preview), keys::kNoPreview);
  EXPECT_EQ(look.HAIRS_place->picture, look.hairmaterial[0]);

  prefs().set(keys::gems, 60);
  shop.RISH_TEST(4);
  // Sets the price that RISHBUY then charges: 60 gems less 60 leaves 0, which is also why the
  // second purchase below cannot be paid for.
  shop.howmuch(60);
  shop.RISHBUY(0);
  EXPECT_TRUE(prefs().isSet(keys::beard.bought(0)));
  EXPECT_EQ(prefs().get(keys::gems), 0);
  // Beard 4 was being tried on, but the figure now wears the bought one, 0.
  EXPECT_EQ(look.FACIALHAIR_place->picture, look.rishmaterial[0]);
  EXPECT_TRUE(shop.RISH_BOUGHT[0]->activeSelf());
  EXPECT_FALSE(shop.RISH_BUY[0]->activeSelf());

  shop.RISH_TEST(4);
  shop.RISHBUY(0);  // Nothing left to pay with: nothing changes, and the beard stays on.
  EXPECT_EQ(prefs().get(keys::beard.preview), 4);
}

TEST_F(FaceShopTest, AStoredIndexOutsideItsListLeavesThatListsLabelsAsTheyAre) {
  Object& object = shopObject();
  auto& shop = *object.get<CH_CUSTOM_SET>();
  shop.HAIRSLCT(3);
  // No label has index 99, so label 3 must keep its text. The valid eye index beside it shows that
  // one bad list does not stop the others from being refreshed.
  prefs().set(keys::hair.chosen, 99);
  prefs().set(keys::eyes.chosen, 2);
  object.hide();
  object.show();
  EXPECT_EQ(shop.Hairtxt[3]->text, "انتخاب شده");
  EXPECT_EQ(shop.Eyetxt[2]->text, "انتخاب شده");
}

TEST_F(FaceShopTest, ATitleOrBannerOutsideItsListLeavesTheShowcaseAsItIs) {
  place("{name: Account, getuserinfo: {nick1: {repeat: appearance/titles, each: $title}}}");
  Object& profile = place("{use: appearance/profile}");
  frames(1);
  auto& showcase = *profile.get<size_change>();
  auto& display = *profile.get<Bannershower>();
  prefs().set(keys::playerTitle, 3);
  prefs().set(keys::profileBanner, 2);
  showcase.nickname_Set();
  display.resetting();
  // A copy of the text, so that the calls below cannot alter the expected value along with the
  // label.
  const std::string title(showcase.nicknameshowcase->text);
  const Picture banner = Ref<Image>(display.BANNERPLACE->get<Image>())->picture;

  // One index lies above its list and the other below zero, so both ends are tried.
  prefs().set(keys::playerTitle, 54);
  prefs().set(keys::profileBanner, -1);
  showcase.nickname_Set();
  display.resetting();
  EXPECT_EQ(showcase.nicknameshowcase->text, title);
  EXPECT_EQ(Ref<Image>(display.BANNERPLACE->get<Image>())->picture, banner);
}

TEST_F(FaceShopTest, ATabShowsItsListAloneAndTheNoseTabRaisesTheShield) {
  Object& object = shopObject();
  auto& tabs = *object.get<CH_CUSTOM>();
  tabs.DAMAGHBTNSELECT();
  EXPECT_TRUE(tabs.DAMAGHPANEL->activeSelf());
  EXPECT_FALSE(tabs.HAIRPANEL->activeSelf());
  EXPECT_EQ(tabs.DAMAGH_BTN->color, Color::bytes(14, 29, 10));
  EXPECT_EQ(tabs.HAIR_BTN->color, Color::bytes(25, 28, 30));
  // The pose is read two frames after the tab is chosen, which gives the animator time to change
  // state.
  frames(2);
  EXPECT_TRUE(tabs.PLAYER->inState("Guard"));

  // Another tab must bring the figure back to Idle, so the raised shield does not outlast the nose
  // tab.
  tabs.ABROBTNSELECT();
  frames(2);
  EXPECT_TRUE(tabs.PLAYER->inState("Idle"));

  // This bar has no weapon tabs: choosing one only clears the others.
  tabs.PISBTNSELECT();
  for (const Ref<Object>& panel : {tabs.HAIRPANEL, tabs.ABROPANEL, tabs.CAPEPANEL, tabs.MSPANEL}) {
    EXPECT_FALSE(panel->activeSelf());
  }
}

}  // namespace
}  // namespace shabgard
