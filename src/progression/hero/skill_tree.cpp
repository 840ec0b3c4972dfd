/*
 * Treats the stored skill levels as the source from which the hero's stats are worked out.
 * `skillbuy()` takes the points, stores the new level and calls `ONStart()`, which draws all
 * skills and writes their stats again. The stats are set to fixed values, not added to, so drawing
 * the tree repeatedly does no harm.
 */
#include "progression/hero/skill_tree.h"

#include "hero/skills.h"
#include "hero/spawn/bonuses.h"
#include "keys/hero.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "rewards/purses/spending.h"

namespace shabgard {
namespace {

constexpr int kTopSkillLevel = 4;
constexpr int kEliteHeroLevel = 100;
constexpr int kFullButtonPicture = 0, kBoughtSlotPicture = 1;

// The skills whose levels the tree turns into stats.
constexpr int kHealth = 0, kArmour = 1, kShield = 2, kRunning = 4,
              kMastery = static_cast<int>(Skill::Mastery);

constexpr float kHealthByLevel[] = {110, 115, 120, 130};
constexpr int kArmourByLevel[] = {3, 3, 4, 5};
constexpr float kRunSpeedByLevel[] = {165, 172, 182, 197};
constexpr float kMasteryHealth = 135;
constexpr int kMasteryArmour = 10;

int levelOf(int skill) { return prefs().get(keys::skillLevel(skill)); }

/// The shield's hits follow from both skills that raise them, so that no drawing gives a different number.
void writeShield() {
  // Shield 2 with mastery 1 gives 17 hits, and shield 3 with mastery 1 gives 19. With both at 0
  // nothing is written, and the cooldown is left alone below shield level 2.
  const int shield = levelOf(kShield), mastery = levelOf(kMastery);
  const bool strongShield = shield >= 3, masteredShield = mastery >= 1;
  if (strongShield && masteredShield) {
    prefs().set(keys::shieldHits, 19);
  } else if (strongShield || masteredShield) {
    prefs().set(keys::shieldHits, 17);
  } else if (shield >= 1) {
    prefs().set(keys::shieldHits, 14);
  }
  if (shield == 2 || shield == 3) prefs().set(keys::shieldCooldown, 18);
  if (shield == 4) prefs().set(keys::shieldCooldown, 15);
}

}  // namespace

// `level` is the one already owned, so the four levels cost 1, 2, 3 and 4 points; the last level
// of mastery costs 3.
int skillPrice(int skill, int level) {
  if (skill == kMastery && level == 3) return 3;
  return level + 1;
}

void Hero_Skill::update() { skill = prefs().get(keys::skillPoints); }

void Hero_Skill::ONStart() {
  if (prefs().get(keys::heroLevel) >= kEliteHeroLevel) elitelock->hide();
  // Ascending order matters: a full mastery comes after skills 0 and 1 and replaces their health
  // and armour, such as 130 health with 135.
  for (int s = 0; s < keys::kSkills; ++s) drawSkill(s, levelOf(s));
  writeShield();
}

void Hero_Skill::drawSkill(int s, int level) {
  // Level 0 ends here, which also keeps `level - 1` a valid index into the stat tables below.
  if (level < 1 || level > kTopSkillLevel) return;
  for (int i = 0; i < level; ++i) {
    // Skill 2 at level 3 fills slots 8, 9 and 10.
    if (auto* slot = SKILLPLACE[4 * s + i]->get<Image>()) slot->picture = SKILLPIC[kBoughtSlotPicture];
  }
  if (level == kTopSkillLevel) {
    if (auto* button = BUYSKILLL[s]->get<Image>()) button->picture = SKILLPIC[kFullButtonPicture];
  }
  switch (s) {
    case kHealth: prefs().set(keys::maxHealth, kHealthByLevel[level - 1]); break;
    case kArmour: prefs().set(keys::armourBonus, kArmourByLevel[level - 1]); break;
    case kRunning: prefs().set(keys::runSpeed, kRunSpeedByLevel[level - 1]); break;
    case kMastery:
      if (level == kTopSkillLevel) {
        prefs().set(keys::maxHealth, kMasteryHealth);
        prefs().set(keys::armourBonus, kMasteryArmour);
      }
      break;
    default: break;
  }
}

void Hero_Skill::skillbuy(int a) {
  if (a < 0 || a >= keys::kSkills) return;
  const int level = levelOf(a);
  if (level < 0 || level > kTopSkillLevel) return;
  const int price = skillPrice(a, level);
  // The test for a full skill comes first, so that no points are spent on it.
  if (level == kTopSkillLevel || !spend(keys::skillPoints, price)) {
    errorsnd->play();
    return;
  }
  prefs().add(keys::skillsBought);
  if (inlevel == "t") {
    // At this point the preferences still hold the old skill level; the new one and its stats are
    // written below.
    if (auto* bonuses = find<Power>()) bonuses->setafterskill();
  }
  prefs().set(keys::skillLevel(a), level + 1);
  ONStart();
  successnd->play();
}

}  // namespace shabgard
