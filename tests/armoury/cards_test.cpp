/*
 * Checks the numbers that the older weapon cards show once owned skills are added to a weapon's
 * base values. open() stores the skills, places the cards and shows their pages, and the tests
 * then compare texts and bar fills. Skills have to be stored before the cards start; a later
 * change needs another start(). Texts are compared as whole strings, so the way a number is
 * written counts too.
 */
#include "armoury/older_set/melee_cards.h"
#include "armoury/older_set/secondary_card.h"
#include "keys/armoury.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

/// The shipped cards of the older weapons, opened after the skills of `owned` were bought.
class CardsTest : public EmptySceneTest {
 protected:
  void open(std::initializer_list<std::pair<std::string_view, int>> owned = {}) {
    for (const auto& [weaponClass, skill] : owned) prefs().setFlag(keys::classSkill(weaponClass, skill));
    place("{use: armoury/older-cards}");
    showPages();
  }
  /// The cards wait on pages that are hidden until their tabs are tapped.
  void showPages() { play("show weapon2_power_shower\nshow Weapon_Skill_Shower"); }
  weapon2_power_shower& secondary() { return *find<weapon2_power_shower>(); }
  weapon_power_shower& melee() { return *find<weapon_power_shower>(); }

  // The order has to match kinds in expected(), since the two lists are compared place by place.
  std::vector<std::string> secondaryTexts() {
    const weapon2_power_shower& card = secondary();
    std::vector<std::string> texts;
    for (const Ref<Text>& text :
         {card.bowdmg, card.bowammo, card.bowspeed, card.mwdmg, card.mwammo, card.shdmg, card.shammo,
          card.dmpdmg, card.dmpammo, card.shamdmg, card.shamammo}) {
      texts.push_back(text->text);
    }
    return texts;
  }
  // Takes at most eleven values, one for each label: at walks through kinds unchecked, so a
  // twelfth would read past its end.
  static std::vector<std::string> expected(std::initializer_list<int> values) {
    const char* kinds[] = {
        "قدرت تير: ",  "تعداد تير: ", "سرعت تير: ",  "قدرت تير: ", "تعداد تير: ", "قدرت تير: ",
        "تعداد تير: ", "قدرت تير: ",  "تعداد تير: ", "قدرت تير: ", "تعداد تير: "};
    std::vector<std::string> texts;
    int at = 0;
    for (int value : values) texts.push_back(kinds[at++] + std::to_string(value));
    return texts;
  }
};

TEST_F(CardsTest, TheSecondaryWeaponsWithNoSkills) {
  open({{"bow", 3}});
  // Replaces the flag by a capital T and starts the card again. The bare numbers must come out, so
  // T does not count as owned and nothing stays from the first start.
  prefs().set(keys::classSkill("bow", 3), "T");
  secondary().start();
  EXPECT_EQ(secondaryTexts(), expected({27, 13, 110, 18, 19, 48, 7, 55, 8, 24, 15}));
  EXPECT_EQ(secondary().shamspeed->text, "سرعت تير: 175");
}

TEST_F(CardsTest, TheSecondaryWeaponsWithEverySkill) {
  open({{"bow", 1},  {"bow", 2}, {"bow", 3}, {"bow", 4}, {"bow", 6}, {"bow", 7}, {"bow", 9}, {"bow", 10},
        {"bow", 12}, {"fr", 2},  {"fr", 8},  {"mw", 1},  {"mw", 3},  {"mw", 4},  {"mw", 6},  {"mw", 7},
        {"mw", 9},   {"mw", 10}, {"mw", 12}, {"dmp", 1}, {"dmp", 3}, {"dmp", 6}, {"dmp", 8}});
  EXPECT_EQ(secondaryTexts(), expected({35, 18, 120, 26, 22, 52, 8, 57, 9, 26, 17}));
}

TEST_F(CardsTest, OneSkillOfTheLightWeaponsGoesToTheBow) {
  open({{"mw", 10}});
  // Skill 10 of mw lifts the bow from its bare 13 to 14, while the ammunition of mw itself stays
  // at its bare 19.
  EXPECT_EQ(secondary().ammobow, 14);
  EXPECT_EQ(secondary().ammomw, 19);
}

struct MeleeCard {
  std::vector<std::pair<std::string_view, int>> owned;
  int weapon;
  std::string light, heavy, speed, range;
};

class MeleeCards : public CardsTest, public testing::WithParamInterface<MeleeCard> {};

TEST_P(MeleeCards, AddTheirClassSkills) {
  // open() takes an initializer list and the parameter holds a vector, so the flags are stored
  // here, before the cards are placed.
  for (const auto& [weaponClass, skill] : GetParam().owned)
    prefs().setFlag(keys::classSkill(weaponClass, skill));
  open();
  melee().adad(GetParam().weapon);
  EXPECT_EQ(melee().lpower->text, GetParam().light);
  if (!GetParam().heavy.empty()) {
    EXPECT_EQ(melee().hpower->text, GetParam().heavy);
  }
  EXPECT_EQ(melee().speed->text, GetParam().speed);
  EXPECT_EQ(melee().range->text, GetParam().range);
  EXPECT_EQ(melee().Weapon_Show->picture, melee().Weapon[GetParam().weapon]);
}

// The first two rows show the sum: weapon 0 has 25, 40, 1.62 and 3 bare, and the four sw skills
// add 6, 3, 0.075 and 0.25.
INSTANTIATE_TEST_SUITE_P(
    Weapons, MeleeCards,
    testing::Values(MeleeCard{{}, 0, "25", "40", "1.62", "3"},
                    MeleeCard{{{"sw", 4}, {"sw", 10}, {"sw", 6}, {"sw", 2}}, 0, "31", "43", "1.695", "3.25"},
                    MeleeCard{{{"sw", 2}, {"sw", 8}}, 2, "26", "41", "1.77", "3.35"},
                    MeleeCard{{{"potk", 1}}, 7, "31", "38", "2.05", "2.7"},
                    MeleeCard{{{"sw", 5}}, 5, "29", "42", "1.455", "3.1"},
                    MeleeCard{{{"ms", 12}, {"ms", 14}, {"ms", 16}}, 20, "35", "", "1.75", "3.05"},
                    MeleeCard{{{"ms", 23}, {"ms", 27}}, 22, "34", "", "2.04", "2.68"}));

TEST_F(CardsTest, ALegendaryWeaponTellsItsPowerAndANumberOutsideTheCardsKeepsTheCard) {
  open();
  melee().adad(21);
  EXPECT_EQ(melee().texthpowerbase->text, "قدرت این سلاح افسانه اي");
  EXPECT_EQ(melee().hpower->text, "انفجاری بزرگ دور بازیکن");
  // No card has number 26, so the heavy text of weapon 21 is still there.
  melee().adad(26);
  EXPECT_EQ(melee().lpower->text, "26");
  EXPECT_EQ(melee().hpower->text, "انفجاری بزرگ دور بازیکن");
  // An ordinary weapon must write the usual label back, or the legendary one would stay above its
  // number.
  melee().adad(4);
  EXPECT_EQ(melee().texthpowerbase->text, "قدرت حملات سنگين");
}

TEST_F(CardsTest, TheSkillBarsFillOnceByTheirSteps) {
  open({{"fr", 11}, {"sw", 4}, {"sw", 10}, {"bow", 2}, {"potk", 2}, {"potk", 8}});
  const Weapon_Skill_Shower& bars = *find<Weapon_Skill_Shower>();
  EXPECT_FLOAT_EQ(bars.SH2->fill, 0.14f);
  EXPECT_FLOAT_EQ(bars.SH4->fill, 0.05f);
  EXPECT_FLOAT_EQ(bars.SW1->fill, 0.1f);
  EXPECT_FLOAT_EQ(bars.BOW3->fill, 0.07f);
  EXPECT_FLOAT_EQ(bars.PTK3->fill, 0.2f);
  // None of the owned skills feeds this bar, so it stays empty.
  EXPECT_FLOAT_EQ(bars.SH3->fill, 0);
}

TEST_F(CardsTest, ABarStopsFull) {
  prefs().setFlag(keys::classSkill("sw", 2));
  // The fill starts at 0.95, so the skill's step would carry it past 1.
  place("{use: armoury/older-cards, inside: {SW3/Fill: {Image: {fill: 0.95}}}}");
  showPages();
  EXPECT_FLOAT_EQ(find<Weapon_Skill_Shower>()->SW3->fill, 1);
}

}  // namespace
}  // namespace shabgard
