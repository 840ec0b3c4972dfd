/*
 * Works out what a melee card shows from a table row and the skills the player owns, and fills the
 * skill bars from the same ownership checks. The card keeps its weapon number and its results in
 * its fields: adad sets the number and the picture, then shower recomputes the figures and writes
 * the texts. A row with an empty power text is a plain weapon, raised through its skill group; any
 * other row is legendary and raised by its own list of skills. The bars do not depend on the
 * chosen weapon and are filled once, at the start.
 */
#include "armoury/older_set/melee_cards.h"

#include <vector>

#include "armoury/older_set/class_skills.h"
#include "platform/content/sentences.h"
#include "platform/content/table.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

// Added for each owned skill of a group's speedAndReach pair, whatever the group.
constexpr float kSpeedStep = 0.075f, kReachStep = 0.25f;

/// The skills of one class that raise a group of weapons, by their numbers.
struct SkillGroup {
  std::string_view weaponClass;
  int light[2], heavy[2], speedAndReach[2];
  int step;  ///< Of light and heavy power.
};
// Indexed by the card's group letter less 'A', so the order of the rows is fixed: 'C' gives row 2,
// the potk group with a step of 4.
constexpr SkillGroup kGroups[] = {
    {"sw", {4, 10}, {6, 12}, {2, 8}, 3},
    {"sw", {1, 7}, {3, 9}, {5, 11}, 3},
    {"potk", {1, 7}, {3, 9}, {5, 11}, 4},
    {"potk", {4, 10}, {6, 12}, {2, 8}, 3},
};

/// One card of the table `armoury/older_melee`.
struct MeleeCard {
  // The amount is added to light power only if the skill is owned.
  struct SkillBonus {
    int skill = 0, adds = 0;
    EXPOSE(skill, adds)
  };
  std::string group;  ///< A to D, for a plain weapon.
  int light = 0, heavy = 0;
  float speed = 0, reach = 0;
  std::vector<SkillBonus> lightSkills;  ///< A legendary weapon's magic-sword skills.
  std::string power;                    ///< A legendary weapon's words in place of heavy power.
  EXPOSE(group, light, heavy, speed, reach, lightSkills, power)
};

}  // namespace

// The number must be a valid index into the pictures. It is stored before shower runs, because
// shower reads it from the field.
void weapon_power_shower::adad(int a) {
  wep_num = a;
  Weapon_Show->picture = Weapon[a];
  shower();
}

void weapon_power_shower::shower() {
  // Loaded and checked at the first call, then shared by every card. If the check throws, the
  // static stays uninitialised and the next call tries again.
  static const auto kCards = [] {
    auto cards = table<MeleeCard>("armoury/older_melee");
    for (const MeleeCard& card : cards) {
      // The letter later indexes kGroups with no further check, so a plain row with any other
      // group has to be refused here. Legendary rows skip the test because they never use a group.
      if (card.power.empty() && (card.group.size() != 1 || card.group[0] < 'A' || card.group[0] > 'D'))
        throw ContentError("tables/armoury/older_melee.yaml: a plain weapon's group is A, B, C or D");
    }
    return cards;
  }();
  // A number outside the table skips the computation, and the lines at the end write the fields as
  // they stand.
  if (wep_num >= 0 && wep_num < std::ssize(kCards)) {
    const MeleeCard& weapon = kCards[wep_num];
    if (weapon.power.empty()) {
      const SkillGroup& skills = kGroups[weapon.group[0] - 'A'];
      texthpowerbase->setText(sentence("armoury/texts", "heavyPower"));
      // For example, a base of 20 in a group with a step of 3 becomes 26 when ownedClassSkills
      // returns 2.
      LP = weapon.light + skills.step * ownedClassSkills(skills.weaponClass, skills.light);
      HP = weapon.heavy + skills.step * ownedClassSkills(skills.weaponClass, skills.heavy);
      SP = weapon.speed;
      RA = weapon.reach;
      // One skill raises both figures. Owning both skills of the pair adds 0.15 to speed and 0.5
      // to reach.
      for (int skill : skills.speedAndReach) {
        if (!ownsClassSkill(skills.weaponClass, skill)) continue;
        SP += kSpeedStep;
        RA += kReachStep;
      }
      hpower->setText(HP);
    } else {
      texthpowerbase->setText(sentence("armoury/texts", "legendaryPower"));
      hpower->setText(weapon.power);
      LP = weapon.light;
      SP = weapon.speed;
      RA = weapon.reach;
      for (const auto& [skill, adds] : weapon.lightSkills) LP += ownsClassSkill("ms", skill) ? adds : 0;
    }
  }
  lpower->setText(LP);
  speed->setText(SP);
  range->setText(RA);
}

// Each step is added to the fill the bar already has, so the starting fill counts as the base and
// a second run would add the steps again.
void Weapon_Skill_Shower::start() {
  struct Raise {
    std::string_view weaponClass;
    std::vector<int> skills;
    std::vector<Ref<Image>> bars;
    float step;
  };
  // Each row lists skills, the bars they raise and the step for one skill. In the first row,
  // owning sw skills 1 and 7 raises AX1 by 0.05 twice, 0.1 in all.
  const Raise raises[] = {
      {"sw", {1, 7}, {AX1}, 0.05f},
      {"sw", {2, 8}, {SW3, SW4}, 0.1f},
      {"sw", {3, 9}, {AX2}, 0.05f},
      {"sw", {4, 10}, {SW1}, 0.05f},
      {"sw", {5, 11}, {AX3, AX4}, 0.1f},
      {"sw", {6, 12}, {SW2}, 0.05f},
      {"potk", {1, 7}, {KNF1}, 0.06f},
      {"potk", {2, 8}, {PTK3, PTK4}, 0.1f},
      {"potk", {3, 9}, {KNF2}, 0.06f},
      {"potk", {4, 10}, {PTK1}, 0.06f},
      {"potk", {5, 11}, {KNF3, KNF4}, 0.1f},
      {"potk", {6, 12}, {PTK2}, 0.06f},
      {"bow", {1, 4, 7, 10}, {BOW4}, 0.05f},
      {"bow", {2}, {BOW3}, 0.07f},
      {"bow", {3, 6, 9, 12}, {BOW1}, 0.05f},
      {"bow", {8, 11}, {BOW2}, 0.07f},
      {"mw", {1, 4, 7, 10}, {MW4}, 0.05f},
      {"mw", {2}, {MW3}, 0.07f},
      {"mw", {3, 6, 9, 12}, {MW1}, 0.05f},
      {"mw", {8, 11}, {MW2}, 0.07f},
      {"fr", {1, 7}, {FR2}, 0.05f},
      {"fr", {3, 9}, {FR1}, 0.05f},
      {"fr", {4, 10}, {FR4}, 0.05f},
      {"fr", {6, 12}, {FR3}, 0.05f},
      {"fr", {2}, {SH1}, 0.05f},
      {"fr", {8}, {SH4}, 0.05f},
      {"fr", {11}, {SH2, SH2}, 0.07f},
      {"fr", {11}, {SH4}, 0.05f},
      {"dmp", {1}, {DM1}, 0.05f},
      {"dmp", {3}, {DM2}, 0.05f},
      {"dmp", {4, 5}, {DM3}, 0.05f},
  };
  for (const Raise& raise : raises) {
    for (int skill : raise.skills) {
      if (!ownsClassSkill(raise.weaponClass, skill)) continue;
      for (const Ref<Image>& bar : raise.bars) bar->setFill(bar->fill + raise.step);
    }
  }
}

}  // namespace shabgard
