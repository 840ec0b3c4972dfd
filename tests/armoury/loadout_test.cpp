/*
 * Checks the loadout screen: which entries and colours are open, which are marked as selected, and
 * what a pick stores. open() builds the screen from the preferences, the tests then call its
 * selection methods, and the results are read from preferences, labels, covers and locks. What a
 * test wants found at opening has to be stored before open(). The preview is a separate component
 * that redraws from the stored choice and the page it was told to show.
 */
#include "armoury/loadout/loadout_screen.h"

#include "appearance/look/color_button.h"
#include "armoury/loadout/weapon_preview.h"
#include "keys/appearance.h"
#include "keys/armoury.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

constexpr const char* kSelect = "انتخاب";
constexpr const char* kSelected = "انتخاب شده";

/// The shipped loadout, shown in an empty scene as the menu shows it.
class LoadoutTest : public EmptySceneTest {
 protected:
  // The screen is placed hidden, given a frame and only then shown, with two more frames to fill
  // itself before it is read.
  Weapon_Custom& open() {
    Object& screen = place("{use: armoury/loadout, active: false}");
    frames(1);
    screen.show();
    frames(2);
    return *screen.get<Weapon_Custom>();
  }

  // Reads the object's own switch, so a hidden page around it makes no difference.
  static bool shown(const Ref<Object>& object) { return object->activeSelf(); }
  // An opened button is enabled and its LOCK image has turned fully transparent. The lock stays in
  // place as a child, so its colour is what tells.
  static bool opened(const Ref<Button>& button) {
    return button->enabled() &&
           button->object().child("LOCK")->get<Image>()->color == Color::bytes(0, 0, 0, 0);
  }
};

TEST_F(LoadoutTest, TheScreenHoldsEveryIndexThatItsTablesUse) {
  const Weapon_Custom& loadout = open();
  const auto sizes = [](const auto&... lists) { return std::vector<int>{lists.count()...}; };
  EXPECT_EQ(sizes(loadout.RewRifle, loadout.RIFLETXT, loadout.RifleCL_DIS, loadout.RIFLECL_OPEN),
            (std::vector{45, 45, 77, 108}));
  EXPECT_EQ(sizes(loadout.RewPistol, loadout.PISTOLTXT, loadout.PistolCL_DIS, loadout.PISTOLCL_OPEN),
            (std::vector{40, 40, 51, 94}));
  EXPECT_EQ(sizes(loadout.RewSword, loadout.SWORDTXT, loadout.SwordCL_DIS, loadout.SWORDCL_OPEN),
            (std::vector{45, 45, 53, 104}));
  EXPECT_EQ(sizes(loadout.ELITE_SKIN, loadout.ShieldTXT), (std::vector{106, 3}));
  for (const Ref<Button>& button : loadout.RIFLECL_OPEN) EXPECT_TRUE(button);
  for (const Ref<Object>& skin : loadout.ELITE_SKIN) EXPECT_TRUE(skin);
}

TEST_F(LoadoutTest, AColourStoredRedrawsThePreview) {
  const Weapon_Custom& loadout = open();
  const weaponshoweronstore& preview = *find<weaponshoweronstore>();
  auto& dye = *loadout.RIFLECL_OPEN[12]->object().get<color_custom>();
  // With equal numbers the checks below would pass without a redraw.
  ASSERT_NE(dye.HELMET_COLOR, preview.b);
  dye.Color_SET_Helmet();
  EXPECT_EQ(preview.b, dye.HELMET_COLOR);
  EXPECT_EQ(preview.weapon->material, preview.wRMat[dye.HELMET_COLOR]);
}

TEST_F(LoadoutTest, OpeningRewritesTheWeightsAndMarksTheFirstEntries) {
  EXPECT_FLOAT_EQ(prefs().get(keys::weaponWeight(WeaponKind::Sword)), 2.5f);
  Weapon_Custom& loadout = open();
  EXPECT_FLOAT_EQ(prefs().get(keys::weaponWeight(WeaponKind::Sword)), 3);
  EXPECT_TRUE(shown(loadout.RewRifle[0]));
  EXPECT_EQ(loadout.RIFLETXT[0]->text, kSelected);
  EXPECT_FALSE(shown(loadout.RifleCL_DIS[0]));
  EXPECT_TRUE(shown(loadout.RifleCL_DIS[1]));

  prefs().setFlag(keys::firstEntryOwned(WeaponKind::MainGun), false);
  loadout.UpdateOnBuy();
  EXPECT_TRUE(shown(loadout.RewRifle[0]));  // Never hidden again.
}

TEST_F(LoadoutTest, AModelThenARarityMarksTheEntryAndUncoversItsColours) {
  Weapon_Custom& loadout = open();
  loadout.PISTOL_SLCT(1);
  // Choosing the model stores its colour at once, but the weight and the label wait for the
  // rarity.
  EXPECT_EQ(prefs().get(keys::weaponColour(WeaponKind::Pistol)), 7);
  EXPECT_FLOAT_EQ(prefs().get(keys::weaponWeight(WeaponKind::Pistol)), 1);  // Still the last model's.
  for (const Ref<Text>& label : loadout.PISTOLTXT) EXPECT_EQ(label->text, kSelect);

  loadout.PISTOL_RARITY(2);
  EXPECT_FLOAT_EQ(prefs().get(keys::weaponWeight(WeaponKind::Pistol)), 1.5f);
  // Entry 7 fits five entries for each model: 1 * 5 + 2.
  EXPECT_EQ(loadout.PISTOLTXT[7]->text, kSelected);
  EXPECT_FALSE(shown(loadout.PistolCL_DIS[7]));
  EXPECT_FALSE(shown(loadout.PistolCL_DIS[44]));
  EXPECT_FALSE(shown(loadout.RifleCL_DIS[75]));  // Pistol 1 lifts one of the main gun's covers too,
  EXPECT_TRUE(shown(loadout.PistolCL_DIS[5]));

  loadout.RIFLE_SLCT(4);
  EXPECT_TRUE(shown(loadout.RifleCL_DIS[75]));  // and any main gun puts it back.
}

TEST_F(LoadoutTest, ValuesOutsideTheTablesStoreWhatTheyCanAndMarkNothing) {
  Weapon_Custom& loadout = open();
  // Rarity 7 is stored as it came, but it has no entry, so the old mark is left standing.
  loadout.RIFLE_RARITY(7);
  EXPECT_EQ(prefs().get(keys::weaponRarity(WeaponKind::MainGun)), 7);
  EXPECT_FLOAT_EQ(prefs().get(keys::weaponWeight(WeaponKind::MainGun)), 3.5f);
  EXPECT_EQ(loadout.RIFLETXT[0]->text, kSelected);  // Left from the opening.
  EXPECT_TRUE(shown(loadout.RifleCL_DIS[2]));

  prefs().set(keys::weaponColour(WeaponKind::Sword), 3);
  // With 45 entries at five a model, the swords end at number 8. Number 9 is stored, but it brings
  // no colour, so 3 stays, and the old marks and lifted covers are cleared.
  loadout.SWORD_SLCT(9);
  EXPECT_EQ(prefs().get(keys::sword), 9);
  EXPECT_EQ(prefs().get(keys::weaponColour(WeaponKind::Sword)), 3);
  for (const Ref<Object>& cover : loadout.SwordCL_DIS) EXPECT_TRUE(shown(cover));
  for (const Ref<Text>& label : loadout.SWORDTXT) EXPECT_EQ(label->text, kSelect);
  loadout.SWORD_RARITY(1);
  EXPECT_FLOAT_EQ(prefs().get(keys::weaponWeight(WeaponKind::Sword)), 3);  // The weight stays.
}

TEST_F(LoadoutTest, TheShieldLabelsFollowTheStoredColour) {
  Weapon_Custom& loadout = open();
  prefs().set(keys::shieldColor, 2);
  loadout.UpdateShieldMat();
  EXPECT_EQ(loadout.ShieldTXT[2]->text, kSelected);
  // One past the three labels: the mark on label 2 goes and no other takes it.
  prefs().set(keys::shieldColor, 3);
  loadout.UpdateShieldMat();
  for (const Ref<Text>& label : loadout.ShieldTXT) EXPECT_EQ(label->text, kSelect);
}

TEST_F(LoadoutTest, TheItemForSaleCostsThreeHundredCoins) {
  Weapon_Custom& loadout = open();
  prefs().set(keys::coins, 299);
  loadout.potk3();
  EXPECT_EQ(prefs().get(keys::coins), 299);
  EXPECT_FALSE(prefs().isSet(keys::loadoutItem));
  EXPECT_TRUE(shown(loadout.error));

  // The exact price is enough. The same screen is used again, so the error from the first try has
  // to be put away.
  prefs().set(keys::coins, 300);
  loadout.potk3();
  EXPECT_EQ(prefs().get(keys::coins), 0);
  EXPECT_TRUE(prefs().isSet(keys::loadoutItem));
  EXPECT_EQ(prefs().get(keys::loadoutPurchases), 1);
  EXPECT_TRUE(shown(loadout.succes));
  EXPECT_FALSE(shown(loadout.error)) << "the earlier failure no longer shows";
}

// One source of unlocks and what it opens. The hidden list names entries that must stay shut, so
// that a rule that opens too much is caught.
struct Earned {
  std::string setup;                                      ///< Driver lines.
  std::vector<std::string> shown, hidden, openedColours;  ///< As "R12", "E30", "Rc0".
};

class LoadoutUnlocks : public LoadoutTest, public testing::WithParamInterface<Earned> {};

TEST_P(LoadoutUnlocks, OpenWhatTheirSourcesHold) {
  play(GetParam().setup);
  Weapon_Custom& loadout = open();
  // A letter other than R, P or S falls through to ELITE_SKIN, so a mistyped name is looked up
  // there.
  const auto list = [&](char kind) -> const List<Ref<Object>>& {
    return kind == 'R'   ? loadout.RewRifle
           : kind == 'P' ? loadout.RewPistol
           : kind == 'S' ? loadout.RewSword
                         : loadout.ELITE_SKIN;
  };
  // Skips the letters: both "R12" and "Rc12" give 12. A name with no digit makes substr throw.
  const auto at = [](const std::string& name) {
    return std::stoi(name.substr(name.find_first_of("0123456789")));
  };
  for (const std::string& entry : GetParam().shown) EXPECT_TRUE(shown(list(entry[0])[at(entry)])) << entry;
  for (const std::string& entry : GetParam().hidden) EXPECT_FALSE(shown(list(entry[0])[at(entry)])) << entry;
  for (const std::string& button : GetParam().openedColours) {
    const auto& buttons = button[0] == 'R'   ? loadout.RIFLECL_OPEN
                          : button[0] == 'P' ? loadout.PISTOLCL_OPEN
                                             : loadout.SWORDCL_OPEN;
    EXPECT_TRUE(opened(buttons[at(button)])) << button;
  }
}

// Several rows work as contrasts. S3 is shut at rewnumber 63 and shown at 100. The stored word
// counts differently by key: chestmagic2_item1 opens P14 with t or donex but not with done, while
// chest11_item1 opens R8 with done but not with t.
INSTANTIATE_TEST_SUITE_P(
    Sources, LoadoutUnlocks,
    testing::Values(Earned{"pref int rewnumber 6", {}, {"S3"}, {}},
                    Earned{"pref int rewnumber 63", {}, {"S3"}, {"Rc0", "Rc4", "Pc0", "Pc4"}},
                    Earned{"pref int rewnumber 100", {"S3"}, {}, {}},
                    Earned{"pref int prestige 23", {"S2", "S34", "P7", "R33"}, {}, {}},
                    Earned{"pref string chestmagic2_item1 donex", {"P14"}, {}, {}},
                    Earned{"pref string chestmagic2_item1 t", {"P14"}, {}, {}},
                    Earned{"pref string chestmagic2_item1 done", {}, {"P14"}, {}},
                    Earned{"pref string chest11_item1 t", {}, {"R8"}, {}},
                    Earned{"pref string chest11_item1 done", {"R8"}, {}, {}},
                    Earned{"pref string vh_rewardX t", {}, {"P29"}, {}},
                    Earned{"pref string anniversary_year1 t", {"E30", "E63"}, {}, {}},
                    Earned{"pref string event2_6 unlock", {"E30"}, {"E63"}, {}},
                    Earned{"pref string bundle_tarh0 t", {"E0", "E3"}, {"E4", "E7"}, {}},
                    Earned{"pref string level46 unlocked", {"R40"}, {}, {}},
                    Earned{"pref string build_buy10 t", {}, {}, {"Rc106", "Rc107"}},
                    Earned{"pref string horde_rew13 t\npref string good_end2 t",
                           {},
                           {},
                           {"Sc72", "Sc76", "Sc32", "Sc33"}}));

TEST_F(LoadoutTest, WhatWasOpenedStaysOpenUntilTheScreenIsBuiltAgain) {
  prefs().set(StringKey{"chest1_item0"}, "t");
  Weapon_Custom& loadout = open();
  // The source is gone, but hiding and showing does not build the screen again, so entry 6 stays.
  // Entry 7 was not opened and shows that the list is not simply all on.
  prefs().set(StringKey{"chest1_item0"}, "");
  loadout.object().hide();
  frames(1);
  loadout.object().show();
  frames(1);
  EXPECT_TRUE(shown(loadout.RewRifle[6]));
  EXPECT_FALSE(shown(loadout.RewRifle[7]));
}

class PreviewTest : public LoadoutTest {
 protected:
  weaponshoweronstore& preview() { return *find<weaponshoweronstore>(); }
};

TEST_F(PreviewTest, DrawsTheWeaponOfItsPageOnly) {
  Weapon_Custom& loadout = open();
  prefs().set(keys::pistol, 3);
  preview().Change("pistol");
  // The preview stands on the pistol page, so a main gun pick must not reach it: a still reads 3,
  // not 5.
  loadout.RIFLE_SLCT(5);
  EXPECT_EQ(preview().a, 3);
  EXPECT_EQ(preview().weapon->picture, preview().w2P[3]);
  EXPECT_FLOAT_EQ(preview().weapon->object().scale().x, 1.45f);

  // Neither string is taken as a page, so ONSTRT() leaves a at 3 although pistol 4 is stored.
  for (const char* page : {"Rifle", ""}) {
    prefs().set(keys::pistol, 4);
    preview().Change(page);
    preview().ONSTRT();
    EXPECT_EQ(preview().a, 3) << page;
  }
}

TEST_F(PreviewTest, StandsEachSwordInItsOwnPose) {
  open();
  preview().Change("sword");
  prefs().set(keys::sword, 6);
  preview().ONSTRT();
  const Object& weapon = preview().weapon->object();
  EXPECT_EQ(weapon.scale(), Vec2(0.8f, 2.7f));
  EXPECT_FLOAT_EQ(weapon.localAngle(), -90);

  // Sword 6 was turned to -90 degrees. Sword 1 has to set its own angle, or it would keep that
  // turn.
  prefs().set(keys::sword, 1);
  preview().ONSTRT();
  EXPECT_FLOAT_EQ(weapon.localAngle(), 0);
  EXPECT_EQ(weapon.localPosition(), Vec2(0, 74));

  // There is no pose for number 9, so the number is taken while the placing of sword 1 stays.
  prefs().set(keys::sword, 9);
  preview().ONSTRT();
  EXPECT_EQ(preview().a, 9);
  EXPECT_EQ(weapon.localPosition(), Vec2(0, 74));  // The last sword's pose.
}

}  // namespace
}  // namespace shabgard
