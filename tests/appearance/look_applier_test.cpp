/*
 * Checks how stored appearance choices turn into pictures and tints on a custom_head. The tests
 * write preferences, place a figure in an empty scene and read its sprites back. A choice has to
 * be stored before figure() is called, or be followed by ONSTRT() or a press on a colour button,
 * which draw again on a figure that already stands.
 */
#include "appearance/look/look_applier.h"

#include "appearance/look/color_button.h"
#include "keys/appearance.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class LookApplierTest : public EmptySceneTest {
 protected:
  // The switches are pasted between the braces of the component's fields, so an empty string adds
  // none. The frame has to pass before the sprites are read.
  custom_head& figure(const std::string& switches = "") {
    Object& object = place("{use: hero/figure, custom_head: {" + switches + "}}");
    frames(1);
    return *object.get<custom_head>();
  }

  static Sprite& worn(const custom_head& look, Slot slot, std::string_view symbol) {
    return *look.character->worn(slot, symbol);
  }
};

TEST_F(LookApplierTest, TheFirstRunLookIsDressedWithNoHelmetAndNoCape) {
  const custom_head& look = figure();
  EXPECT_EQ(worn(look, Slot::Armor, "torso").picture, look.armormask[0].piece("torso"));
  EXPECT_EQ(worn(look, Slot::Armor, "torso").material->c2, Color::bytes(106, 106, 106));
  EXPECT_TRUE(worn(look, Slot::Gloves, "hand").picture);
  EXPECT_FALSE(worn(look, Slot::Helmet, "head").picture);
  EXPECT_FALSE(look.CAPE_PLACE->object().activeSelf());
}

TEST_F(LookApplierTest, EachTargetHasItsOwnBlackAndATintWaitsForItsPart) {
  for (const StringKey& key :
       {keys::hairColor, keys::tattooColor, keys::helmet.color(0), keys::cape.color(0)}) {
    prefs().set(key, "black");
  }
  prefs().set(keys::cape.model(), 1);
  const custom_head& look = figure();
  // No helmet model was stored, so the helmet goes on after the look was applied. Its 29 shows
  // that the tint was kept for it.
  look.character->equip(Slot::Helmet, look.helmetmask[1]);
  EXPECT_EQ(look.HAIRS_place->color, Color::bytes(25, 25, 25));
  EXPECT_EQ(worn(look, Slot::SkinDetail, "head").material->c1, Color::bytes(19, 19, 19));
  EXPECT_EQ(worn(look, Slot::Helmet, "head").material->c1, Color::bytes(29, 29, 29));
  EXPECT_EQ(look.CAPE_PLACE->material->color, Color::bytes(29, 29, 29));
  EXPECT_TRUE(look.CAPE_PLACE->object().active());
}

TEST_F(LookApplierTest, AValueOutsideItsListLeavesThatOnePartAsItIs) {
  prefs().set(keys::hair.chosen, 2);
  prefs().set(keys::hairColor, "red");
  prefs().set(keys::skinTone, 8);
  custom_head& look = figure();
  // One value below each list and one far above it. The figure was drawn from good values first,
  // so there is something to keep.
  for (const int wild : {-1, 9999}) {
    prefs().set(keys::hair.chosen, wild);
    // The capital makes this an unknown name, so the hair stays red at 106, 0, 6.
    prefs().set(keys::hairColor, "Black");
    prefs().set(keys::skinTone, wild);
    for (const keys::ArmorSlot& slot : keys::armorSlots) prefs().set(slot.model(), wild);
    // A good value among the bad ones: the beard still changes, so a refused value does not end
    // the whole pass.
    prefs().set(keys::beard.chosen, 1);
    look.ONSTRT();
    EXPECT_EQ(look.HAIRS_place->picture, look.hairmaterial[2]);
    EXPECT_EQ(look.HAIRS_place->color, Color::bytes(106, 0, 6));
    EXPECT_EQ(look.NOSE_place->material->color, Color::bytes(51, 32, 21));
    EXPECT_TRUE(worn(look, Slot::Boots, "foot").picture);
    EXPECT_FALSE(look.CAPE_PLACE->object().activeSelf());
    EXPECT_EQ(look.FACIALHAIR_place->picture, look.rishmaterial[1]);
  }
}

TEST_F(LookApplierTest, PreviewsShowOnATestFigureOnlyAndInTheChosenColours) {
  play(R"(
    pref string hair_def t
    pref int hair_test 2
    pref int rish 1
    pref int rish_test 100
    pref int gosh 1
    pref int gosh_test 2
    pref string ear_cl blue)");
  const custom_head& plain = figure();
  custom_head& trying = figure("test: t");
  EXPECT_EQ(plain.HAIRS_place->picture, plain.hairmaterial[1]);
  EXPECT_EQ(trying.HAIRS_place->picture, trying.hairmaterial[2]);
  // Preview 100 is outside the beards, so the chosen beard 1 is drawn instead.
  EXPECT_EQ(trying.FACIALHAIR_place->picture, trying.rishmaterial[1]);
  EXPECT_EQ(trying.EARR_place->picture, trying.goshRmaterial[2]);
  EXPECT_EQ(trying.EARR_place->color, Color{});

  // Ring 2 was drawn undyed while ring 1 was the chosen one. Once 2 is chosen too, the stored blue
  // is used.
  prefs().set(keys::ears.chosen, 2);
  trying.ONSTRT();
  EXPECT_EQ(trying.EARR_place->color, Color::bytes(0, 81, 254));
}

TEST_F(LookApplierTest, TheSwitchesSkipTheirSteps) {
  const custom_head& head = figure("onlyhead: t, spacer: t");
  EXPECT_TRUE(head.NOSE_place->picture);
  EXPECT_FALSE(head.HAIRS_place->picture);
  EXPECT_FALSE(worn(head, Slot::Armor, "torso").picture);

  const custom_head& unarmed = figure("noweapon: t, Rifplace: Rifle");
  EXPECT_FALSE(unarmed.Rifplace->activeSelf());
  EXPECT_FALSE(unarmed.Swordplace->picture);
}

TEST_F(LookApplierTest, AColourButtonWritesItsKeyAndRedrawsAFigureIfThereIsOne) {
  auto& dye = *place("{name: Dye, color_custom: {prefsname: eye_cl, color: blue}}").get<color_custom>();
  auto& finish = *place("{name: Finish, color_custom: {prefsname: weaponP_cl, HELMET_COLOR: 2, s: t}}")
                      .get<color_custom>();
  // No figure stands yet, so this press can only store the colour; the figure placed next picks it
  // up.
  dye.Color_SET();
  const custom_head& look = figure();
  EXPECT_EQ(look.EYEF_place->color, Color::bytes(0, 81, 254));
  EXPECT_EQ(look.EYEB_place->color, Color{});

  finish.Color_SET_Helmet();
  play("expect pref int weaponP_cl == 2");
  // The number 2 is stored by now, yet the pistol still wears entry 0; the second press, with s
  // cleared, brings entry 2.
  EXPECT_EQ(look.PISPLACE->material, look.weaponPmaterial[0]);
  finish.s = false;
  finish.Color_SET_Helmet();
  EXPECT_EQ(look.PISPLACE->material, look.weaponPmaterial[2]);
}

}  // namespace
}  // namespace shabgard
