/*
 * Turns gains of experience into hero levels. The `levelup...` operations describe a gain,
 * `gain()` adds the bonuses that apply, and `setBar()` keeps field, picture and preference equal.
 * The level itself is raised in `update()`, which finds the bar full, empties it and applies the
 * level-up stones. `levelshow` shares only the stored level with this and reads it in each frame.
 */
#include "progression/level/experience.h"

#include "hero/controller/hero_controller.h"
#include "hero/melee/melee.h"
#include "keys/stones.h"
#include "keys/progression.h"
#include "platform/content/sentences.h"
#include "platform/content/table.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/purses/coin_manager.h"

namespace shabgard {

namespace {

/// What is added to a gain of experience, and what the level-up stones give, from the group `experience` of
/// `tables/progression/tuning.yaml`.
struct Bonuses {
  int lastBeginnerLevel;  ///< Up to this level a kill gives a beginner's bonus more.
  float beginnerBonus, stoneBonus;
  int levelUpArmour, levelUpAmmo, levelUpStrength;
  EXPOSE(lastBeginnerLevel, beginnerBonus, stoneBonus, levelUpArmour, levelUpAmmo, levelUpStrength)
};

// The table is read at the first call and kept, so later changes to it have no effect while the
// program runs.
const Bonuses& bonuses() {
  static const auto kBonuses = tuning<Bonuses>("progression/tuning", "experience");
  return kBonuses;
}

constexpr int kMissionsLevel = 10;
constexpr int kLevelsPerStoneSlot = 25;

const std::string& hintFor(int level) {
  if (level == kMissionsLevel) return sentence("progression/texts", "missionsOpen");
  // Level 50 gets this hint, being a multiple of 25; the top level is left out and falls through
  // to the skill tree's.
  if (level > 0 && level < keys::kTopHeroLevel && level % kLevelsPerStoneSlot == 0) {
    return sentence("progression/texts", "stoneSlotOpen");
  }
  return sentence("progression/texts", "skillTreeHint");
}

}  // namespace

struct levelsystem::Gain {
  float amount;
  bool kill = false;   ///< A beginner gets more for it.
  bool stone = false;  ///< The experience stone adds to it.
};

// Amounts are parts of a full bar: at 0.047 a kill and without bonuses, 22 kills fill an empty one
// (22 * 0.047 = 1.034).
void levelsystem::levelupenemykillez() { gain({.amount = 0.029f, .kill = true}); }
void levelsystem::levelupenemykill() { gain({.amount = 0.047f, .kill = true}); }
void levelsystem::levelupenemykillhard() { gain({.amount = 0.057f, .kill = true}); }
void levelsystem::levelupenemykillveryhard() { gain({.amount = 0.063f, .kill = true, .stone = true}); }
void levelsystem::levelupenemykillveryhardX() { gain({.amount = 0.07f, .kill = true, .stone = true}); }
void levelsystem::levelupdash() { gain({.amount = 0.004f}); }
void levelsystem::levelupshield() { gain({.amount = 0.004f}); }
void levelsystem::leveluphiddenitem() { gain({.amount = 0.8f}); }
void levelsystem::levelup() { gain({.amount = 1}); }

// `a` and `b` are working copies of the preferences. `update()` counts on from `a`, so a level
// changed elsewhere is not noticed until this runs again.
void levelsystem::start() {
  b = prefs().get(keys::experience);
  levelfill->setFill(b);
  a = prefs().get(keys::heroLevel);
}

void levelsystem::gain(const Gain& gain) {
  onkilllevelupshower->show();
  // Bonuses are added, not multiplied, and a gain can earn both. The sum isn't capped here, so it
  // may pass 1.
  float value = b + gain.amount;
  if (gain.stone && wears(Stone::Experience)) value += bonuses().stoneBonus;
  if (gain.kill && prefs().get(keys::heroLevel) <= bonuses().lastBeginnerLevel)
    value += bonuses().beginnerBonus;
  setBar(value);
}

void levelsystem::setBar(float value) {
  b = value;
  levelfill->setFill(b);
  // Stored at each gain, so that a bar partly filled is still there at the next `start()`.
  prefs().set(keys::experience, b);
}

void levelsystem::update() {
  // The picture's fill decides if there is one, otherwise `b`. At the top level the bar may stay
  // full without paying anything.
  if ((levelfill ? levelfill->fill : b) < 1 || a >= keys::kTopHeroLevel) return;
  // The new level must be stored before the level-up screen appears, since `levelshow` reads it
  // from the preferences.
  prefs().set(keys::heroLevel, ++a);
  if (auto* purses = find<CoinManager>()) purses->ADDSkill();
  levelupscreen.spawnAt(object());
  // Without this the next frame would raise the level again. What went over is dropped: 0.95 +
  // 0.057 = 1.007 gives one level and an empty bar.
  setBar(0);
  applyStoneBonuses();
}

// Runs once for each level gained. The stones work independently, and a hero or melee component
// that isn't found just goes without its bonus.
void levelsystem::applyStoneBonuses() {
  if (playermovement* hero = findHero()) {
    if (wears(Stone::LevelUpArmour)) hero->ArmorADD(bonuses().levelUpArmour);
    if (wears(Stone::LevelUpAmmo)) hero->ammoADD(bonuses().levelUpAmmo);
  }
  if (auto* melee = find<playercombat>(); melee && wears(Stone::LevelUpStrength)) {
    melee->AttackpowerUp(bonuses().levelUpStrength);
  }
}

void levelshow::update() {
  const int level = prefs().get(keys::heroLevel);
  text->setText(sentence("progression/texts", "levelUp", {{"n", toText(level)}}));
  text1->setText(hintFor(level));
}

}  // namespace shabgard
