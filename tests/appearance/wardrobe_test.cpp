/*
 * Checks what the armour screen stores when a model and then a rarity are picked: the slot's
 * weight and protection, and the run speed that follows from the weight. The tests call the
 * screen's own methods and read the preferences back.
 */
#include "appearance/armour/armour_screen.h"
#include "appearance/armour/weight_panel.h"
#include "keys/appearance.h"
#include "keys/hero.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class WardrobeTest : public EmptySceneTest {
 protected:
  CH_CUSTOM_ARMOR_SET& screen() {
    Object& object = place("{use: appearance/wardrobe}");
    frames(1);
    return *object.get<CH_CUSTOM_ARMOR_SET>();
  }
};

TEST_F(WardrobeTest, AnEmptySlotBringsNoArmourWhateverRarityWasLeftInIt) {
  CH_CUSTOM_ARMOR_SET& wardrobe = screen();
  for (const auto& [choose, rarity, slot] :
       {std::tuple{&CH_CUSTOM_ARMOR_SET::HELMET_SLCT, &CH_CUSTOM_ARMOR_SET::HELMET_RARITY, keys::helmet},
        std::tuple{&CH_CUSTOM_ARMOR_SET::GLOVE_SLCT, &CH_CUSTOM_ARMOR_SET::GLOVE_RARITY, keys::gloves},
        std::tuple{&CH_CUSTOM_ARMOR_SET::CAPE_SLCT, &CH_CUSTOM_ARMOR_SET::CAPE_RARITY, keys::cape}}) {
    (wardrobe.*choose)(4);
    (wardrobe.*rarity)(2);
    // Proves that there was protection to lose, or the zeros below would pass for nothing.
    EXPECT_GT(prefs().get(slot.protection()), 0) << slot.name;
    (wardrobe.*choose)(0);
    // These run with rarity 2 still left from before, and with model 0 they must not bring the
    // armour back.
    wardrobe.UpdateOnBuy_Cape();
    wardrobe.UpdateOnBuy();
    wardrobe.UpdateOnBuy_GLOVES();
    EXPECT_EQ(prefs().get(slot.protection()), 0) << slot.name;
    EXPECT_EQ(prefs().get(slot.weight()), 0) << slot.name;
  }
}

TEST_F(WardrobeTest, AMythicHelmetIsTwoStepsAboveTheBest) {
  CH_CUSTOM_ARMOR_SET& wardrobe = screen();
  wardrobe.HELMET_SLCT(4);
  wardrobe.HELMET_RARITY(5);
  EXPECT_EQ(prefs().get(keys::helmet.weight()), 1.5f);
  EXPECT_EQ(prefs().get(keys::helmet.protection()), 8);
  EXPECT_FALSE(wardrobe.helmetcolorlocker->active());
}

TEST_F(WardrobeTest, BackAtTheNeutralWeightTheBaseSpeedReturnsUnlessTheWeightWasNeutralBefore) {
  CH_CUSTOM_ARMOR_SET& wardrobe = screen();
  wardrobe.PANT_SLCT(5);  // Half a unit lighter than the first trousers.
  wardrobe.PANT_RARITY(0);
  EXPECT_EQ(prefs().get(keys::runSpeed), 165.5f);
  wardrobe.PANT_SLCT(0);
  wardrobe.PANT_RARITY(0);
  EXPECT_EQ(prefs().get(keys::runSpeed), 160);

  // The weight was already neutral at the last calculation, so running it again must leave 170
  // alone and not put back 160.
  prefs().set(keys::runSpeed, 170.f);  // As a skill may have left it.
  find<Armor_Vazn>()->onstart();
  EXPECT_EQ(prefs().get(keys::runSpeed), 170);
}

}  // namespace
}  // namespace shabgard
