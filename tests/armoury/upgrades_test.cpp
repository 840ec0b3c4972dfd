/*
 * Checks the loadout's upgrade panel for main guns, pistols and swords: the values and labels it
 * shows, and what a purchase changes. The chosen model, its rarity and the level of each slot live
 * in the preferences. ONTHESTART and its pistol and sword variants read them and rewrite the
 * panel's texts, so a test stores a choice first and refreshes afterwards. A purchase reads the
 * same stored choice, then takes coins and raises one slot's level if the purse and the rarity
 * allow it.
 */
#include "armoury/upgrades/upgrade_panel.h"

#include "keys/armoury.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

// The label of a slot that is not at its rarity's limit, even if that rarity does not sell it.
// kCompleted marks the limit.
constexpr const char* kUpgrade = "تقویت";
constexpr const char* kCompleted = "تکمیل شده";

/// The upgrade panel of the shipped loadout.
class UpgradesTest : public EmptySceneTest {
 protected:
  // Loads the loadout on first use and keeps it for the rest of the test. By then the panel has
  // already shown what the preferences held, so a test that changes them later has to refresh it.
  weapon_upgrade& panel() {
    if (!panel_) {
      place("{use: armoury/loadout}");
      frames(2);
      panel_ = find<weapon_upgrade>();
    }
    return *panel_;
  }

  // As plain strings a whole row can be compared at once and is readable in a failure message.
  static std::vector<std::string> texts(const List<Ref<Text>>& list) {
    std::vector<std::string> result;
    for (const Ref<Text>& text : list) result.push_back(text->text);
    return result;
  }

  // The levels fill the slots from 0 upwards; slots past the end of the list keep what is stored,
  // and an unset level shows as level 0. This writes preferences only and leaves the panel's texts
  // alone.
  static void choose(WeaponKind kind, int model, int rarity, std::initializer_list<int> levels = {}) {
    prefs().set(keys::weaponModel(kind), model);
    prefs().set(keys::weaponRarity(kind), rarity);
    int slot = 0;
    for (int level : levels) prefs().set(keys::upgradeLevel(kind, model, rarity, slot++), level);
  }

  using Texts = std::vector<std::string>;

 private:
  weapon_upgrade* panel_ = nullptr;
};

TEST_F(UpgradesTest, AFreshStoreShowsTheFirstGunAtItsFirstRung) {
  weapon_upgrade& upgrades = panel();
  // The fifth value is empty at rarity 0; the ladders below expect one at rarity 4.
  EXPECT_EQ(texts(upgrades.PowerUpTXT), (Texts{"12", "1.85", "72", "1.1", ""}));
  EXPECT_EQ(texts(upgrades.buytxt), Texts(5, kUpgrade));
  EXPECT_FALSE(upgrades.leg_up->activeSelf());
}

/// Values of "" are not looked at.
struct Shown {
  WeaponKind kind;
  int model, rarity;
  // One per slot from 0; a shorter list leaves the later slots at level 0.
  std::vector<int> levels;
  // Both may be shorter than the panel's rows, and what lies past their end is not checked.
  std::vector<std::string> values, labels;
};

class UpgradeTexts : public UpgradesTest, public testing::WithParamInterface<Shown> {};

TEST_P(UpgradeTexts, FollowTheLaddersAndTheirOddCells) {
  const Shown& shown = GetParam();
  weapon_upgrade& upgrades = panel();
  // An initializer_list cannot be made from a vector, so the levels are written one by one below.
  choose(shown.kind, shown.model, shown.rarity, {});
  for (int slot = 0; slot < static_cast<int>(shown.levels.size()); ++slot) {
    prefs().set(keys::upgradeLevel(shown.kind, shown.model, shown.rarity, slot), shown.levels[slot]);
  }
  const bool sword = shown.kind == WeaponKind::Sword, pistol = shown.kind == WeaponKind::Pistol;
  // Each kind has its own refresh and its own lists of texts. The refresh runs twice before
  // anything is checked, so one that built upon its earlier result would fail here.
  sword ? upgrades.ONTHESTARTSword() : pistol ? upgrades.ONTHESTARTPistol() : upgrades.ONTHESTART();
  sword ? upgrades.ONTHESTARTSword() : pistol ? upgrades.ONTHESTARTPistol() : upgrades.ONTHESTART();
  const auto& values = sword    ? upgrades.POWERUpSwordTXT
                       : pistol ? upgrades.POWERUpPistolTXT
                                : upgrades.PowerUpTXT;
  const auto& labels = sword ? upgrades.buytxtsword : pistol ? upgrades.buytxtpistol : upgrades.buytxt;
  const Texts got = texts(values);
  for (std::size_t slot = 0; slot < shown.values.size(); ++slot) {
    if (!shown.values[slot].empty()) {
      EXPECT_EQ(got[slot], shown.values[slot]) << "slot " << slot;
    }
  }
  Texts labelled = texts(labels);
  // Cuts the row down to the labels that are expected. If the panel had fewer, this would pad the
  // row with empty strings and the comparison would fail.
  labelled.resize(shown.labels.size());
  EXPECT_EQ(labelled, shown.labels);
}

const std::string U = kUpgrade, C = kCompleted;

// The level that completes a slot depends on the rarity: 1 at rarities 0 and 1, 2 at rarities 2 to
// 4. Hence the first row is completed with levels of 1, while the pistol at rarity 4 with level 1
// in its last slot still offers an upgrade.
INSTANTIATE_TEST_SUITE_P(
    Ladders, UpgradeTexts,
    testing::Values(
        Shown{WeaponKind::MainGun, 1, 0, {1, 1, 1, 1}, {"12", "1", "73", "0.65"}, {C, C, C, C, U}},
        Shown{WeaponKind::MainGun, 1, 2, {2, 2, 2, 2}, {"15", "0.85", "103", "0.50"}, {C, C, C, C}},
        Shown{WeaponKind::MainGun, 3, 2, {2}, {"53"}, {C, U}},
        Shown{WeaponKind::MainGun, 2, 4, {0, 2}, {"", "2.65"}, {U, C}},
        Shown{WeaponKind::MainGun,
              0,
              4,
              {0, 0, 0, 0, 2},
              {"16", "1.65", "110", "0.90", "0.29"},
              {U, U, U, U, C}},
        Shown{WeaponKind::Pistol, 7, 1, {0, 0, 0, 0}, {"4", "1.80", "82", "0.4"}, {U, U, U, U, U}},
        Shown{WeaponKind::Pistol, 7, 3, {0, 0, 0, 2}, {"6", "1.70", "102", "0.2"}, {U, U, U, C}},
        Shown{WeaponKind::Pistol, 3, 4, {0, 0, 0, 0, 1}, {"8", "1.30", "80", "0.50", "17"}, {U, U, U, U, U}},
        Shown{WeaponKind::Sword,
              0,
              0,
              {},
              {"25", "35", "3.10", "بعد از چهار حمله بسيار سنگين،قدرت حمله پنجم 18 عدد بيشتر ميشود"},
              {U, U, U, U}},
        Shown{WeaponKind::Sword,
              1,
              4,
              {0, 0, 0, 2},
              {"", "", "", "پس از دوازده عدد حمله سبک به مدت 9 ثانيه ناميرا ميشويد"},
              {U, U, U, C}},
        Shown{WeaponKind::Sword,
              7,
              2,
              {0, 0, 0, 2},
              {"", "", "", "قدرت حملات بسیار سنگین به زره دشمنان 160 است"},
              {U, U, U, C}},
        Shown{WeaponKind::Sword, 1, 2, {0, 0, 2}, {"", "", "3"}, {U, U, C}},
        Shown{WeaponKind::Sword, 7, 1, {0, 0, 1}, {"", "", "3.1"}, {U, U, C}},
        Shown{WeaponKind::Sword, 0, 3, {0, 2}, {"", "47"}, {U, C}},
        Shown{WeaponKind::Sword, 3, 4, {0, 0, 2}, {"", "", "2.95"}, {U, U, C}}));

// Rarity 1 ends at level 1, so neither 2 nor -1 has a value. Slots 0 and 1 keep the 12 and 1.85 of
// the gun shown first, while slots 2 and 3 at level 0 take the new gun's 73 and 0.65.
TEST_F(UpgradesTest, ALevelOutsideItsRarityLeavesItsSlotAsItWas) {
  weapon_upgrade& upgrades = panel();
  choose(WeaponKind::MainGun, 1, 1, {2, -1});
  upgrades.ONTHESTART();
  EXPECT_EQ(texts(upgrades.PowerUpTXT),
            (Texts{"12", "1.85", "73", "0.65", ""}));  // Damage and reload unchanged.
  EXPECT_EQ(texts(upgrades.buytxt), Texts(5, kUpgrade));
}

// A known gun at level 1 puts 13 in the first slot. Model 9 then has no values to offer, so the 13
// stays while its completed label is reset; leg_up follows the rarity all the same. Swords do
// likewise with four labels instead of five.
TEST_F(UpgradesTest, AnUnknownModelOrRarityOnlyResetsTheLabels) {
  weapon_upgrade& upgrades = panel();
  choose(WeaponKind::MainGun, 0, 0, {1});
  upgrades.ONTHESTART();
  choose(WeaponKind::MainGun, 9, 4);
  upgrades.ONTHESTART();
  EXPECT_TRUE(upgrades.leg_up->activeSelf());
  EXPECT_EQ(upgrades.PowerUpTXT[0]->text, "13");
  EXPECT_EQ(texts(upgrades.buytxt), Texts(5, kUpgrade));
  choose(WeaponKind::Sword, 12, 0);
  upgrades.ONTHESTARTSword();
  EXPECT_EQ(texts(upgrades.buytxtsword), Texts(4, kUpgrade));
}

// The price is 700. With 699 the error shows, and neither the level nor the count of presses
// moves.
TEST_F(UpgradesTest, APurchaseTakesItsPriceOnceAndStopsAtTheRaritysLimit) {
  weapon_upgrade& upgrades = panel();
  prefs().set(keys::coins, 699);
  upgrades.Upgrade_Power();
  EXPECT_EQ(prefs().get(keys::upgradeLevel(WeaponKind::MainGun, 0, 0, kDamageSlot)), 0);
  EXPECT_EQ(prefs().get(keys::upgradePresses), 0);
  EXPECT_TRUE(upgrades.error->activeSelf());

  prefs().set(keys::coins, 700);
  upgrades.Upgrade_Power();
  EXPECT_EQ(prefs().get(keys::upgradeLevel(WeaponKind::MainGun, 0, 0, kDamageSlot)), 1);
  EXPECT_EQ(prefs().get(keys::coins), 0);
  EXPECT_EQ(prefs().get(keys::upgradePresses), 1);
  EXPECT_EQ(upgrades.buytxt[0]->text, kCompleted);

  // More than the earlier price, so it is the limit of rarity 0 and not the purse that holds this
  // purchase back.
  prefs().set(keys::coins, 900);
  upgrades.Upgrade_Power();  // Completed: counted, not charged.
  EXPECT_EQ(prefs().get(keys::coins), 900);
  EXPECT_EQ(prefs().get(keys::upgradePresses), 2);
  EXPECT_EQ(prefs().get(keys::upgradeLevel(WeaponKind::MainGun, 0, 0, kDamageSlot)), 1);
}

// At rarity 3 the press is counted but nothing is charged or raised, although the full price of
// 800 is at hand; at rarity 4 the same purse buys level 1. No refresh is needed after choose, as
// the purchase reads the preferences itself.
TEST_F(UpgradesTest, TheTopSlotIsSoldAtTheTopRarityOnly) {
  weapon_upgrade& upgrades = panel();
  prefs().set(keys::coins, 800);
  choose(WeaponKind::Pistol, 2, 3);
  upgrades.Upgrade_Firerate_pistol();
  EXPECT_EQ(prefs().get(keys::coins), 800);
  EXPECT_EQ(prefs().get(keys::upgradePresses), 1);
  choose(WeaponKind::Pistol, 2, 4);
  upgrades.Upgrade_Firerate_pistol();
  EXPECT_EQ(prefs().get(keys::upgradeLevel(WeaponKind::Pistol, 2, 4, kTopSlot)), 1);
  EXPECT_EQ(prefs().get(keys::coins), 0);
}

TEST_F(UpgradesTest, EachRarityKeepsItsOwnLevels) {
  weapon_upgrade& upgrades = panel();
  prefs().set(keys::coins, 2000);
  choose(WeaponKind::Sword, 0, 0);
  // Two presses but one payment: the first costs 550 and reaches the limit of rarity 0, so 2000
  // becomes 1450 and not 900.
  upgrades.Upgrade_rangeswrd();
  upgrades.Upgrade_rangeswrd();
  EXPECT_EQ(prefs().get(keys::upgradeLevel(WeaponKind::Sword, 0, 0, kReachSlot)), 1);
  EXPECT_EQ(prefs().get(keys::coins), 1450);

  choose(WeaponKind::Sword, 2, 2);
  // This level belongs to rarity 1 of the same sword. Rarity 2 has none stored and must show its
  // own starting value, 26.
  prefs().set(keys::upgradeLevel(WeaponKind::Sword, 2, 1, kLightSlot), 1);
  upgrades.ONTHESTARTSword();
  EXPECT_EQ(upgrades.POWERUpSwordTXT[0]->text, "26");
}

}  // namespace
}  // namespace shabgard
