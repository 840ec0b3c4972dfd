#include "armoury/older_set/melee_cards.h"

#include <vector>

#include "armoury/older_set/class_skills.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr const char* kHeavyCaption = "قدرت حملات سنگين";
constexpr const char* kLegendaryCaption = "قدرت این سلاح افسانه اي";
constexpr float kSpeedStep = 0.075f, kReachStep = 0.25f;

/// The skills of one class that raise a group of weapons, by their numbers.
struct SkillGroup {
  std::string_view weaponClass;
  int light[2], heavy[2], speedAndReach[2];
  int step;  ///< Of light and heavy power.
};
enum Group { kA, kB, kC, kD };
constexpr SkillGroup kGroups[] = {
    {"sw", {4, 10}, {6, 12}, {2, 8}, 3},
    {"sw", {1, 7}, {3, 9}, {5, 11}, 3},
    {"potk", {1, 7}, {3, 9}, {5, 11}, 4},
    {"potk", {4, 10}, {6, 12}, {2, 8}, 3},
};

struct PlainWeapon {
  Group group;
  int light, heavy;
  float speed, reach;
};
// By weapon number.
constexpr PlainWeapon kPlainWeapons[] = {
    {kA, 25, 40, 1.62, 3},    {kA, 27, 39, 1.75, 3},    {kA, 26, 41, 1.62, 2.85}, {kA, 25, 42, 1.6, 3.1},
    {kB, 28, 42, 1.4, 2.8},   {kB, 29, 42, 1.38, 2.85}, {kB, 29, 45, 1.35, 2.77}, {kC, 27, 38, 2.05, 2.7},
    {kC, 27, 40, 2, 2.7},     {kC, 29, 39, 2.03, 2.65}, {kC, 28, 40, 1.95, 2.7},  {kD, 31, 49, 1.15, 4.22},
    {kD, 32, 50, 1.13, 4.25}, {kD, 31, 49, 1.18, 4.19}, {kD, 29, 47, 1.25, 4.15}, {kD, 33, 48, 1.16, 4.2},
    {kC, 27, 40, 1.97, 2.75}, {kA, 26, 42, 1.52, 3.1},
};

struct LegendaryWeapon {
  int light;
  float speed, reach;
  std::vector<std::pair<int, int>> lightSkills;  ///< Magic-sword skills, with what each adds.
  const char* power;
};
// From weapon 18 on.
const LegendaryWeapon kLegendaryWeapons[] = {
    {28, 1.55, 3, {{1, 2}, {3, 2}, {5, 2}}, "از آسمان با قدرت رعد به دشمنان آسيب ميزند "},
    {25, 1.5, 3.1, {{7, 3}, {9, 3}, {11, 3}}, "حملات سنگين آن بسيار بزرگ و قوي است"},
    {26,
     1.75,
     3.05,
     {{12, 3}, {14, 3}, {16, 3}},
     "(بر روی زره تاثیر ندارد)با حمله کردن به دشمنان آنها براي چند ثانيه در آتش ميسوزند"},
    {26, 1.2, 4, {{12, 3}, {14, 3}, {16, 3}}, "انفجاری بزرگ دور بازیکن"},
    {29,
     2.04,
     2.68,
     {{23, 3}, {27, 2}},
     "بعد از چند حمله به دشمن برای مدتی کوتاه قدرت و سرعت حملات شما بیشتر میشود"},
    {27,
     1.3,
     4.25,
     {{23, 3}, {27, 2}},
     "بعد از چند حمله به دشمن برای مدتی کوتاه قدرت و سرعت حملات شما بیشتر میشود"},
    {30,
     1.95,
     2.9,
     {{23, 3}, {27, 2}},
     "دشمنانی(به غیر از دشمنان بزرگ) که به محدوده جادوی این شمشیر وارد شوند برای مدتی کوتاه آهسته میشوند"},
    {31,
     1.85,
     3,
     {{23, 3}, {27, 2}},
     "(فقط بر روی زره تاثیر دارد)با حمله کردن زره دشمنان به صورت آهسته میسوزد"},
};

}  // namespace

void weapon_power_shower::adad(int a) {
  wep_num = a;
  Weapon_Show->picture = Weapon[a];
  shower();
}

void weapon_power_shower::shower() {
  const int plain = static_cast<int>(std::size(kPlainWeapons));
  if (wep_num >= 0 && wep_num < plain) {
    const PlainWeapon& weapon = kPlainWeapons[wep_num];
    const SkillGroup& skills = kGroups[weapon.group];
    texthpowerbase->setText(kHeavyCaption);
    LP = weapon.light + skills.step * ownedClassSkills(skills.weaponClass, skills.light);
    HP = weapon.heavy + skills.step * ownedClassSkills(skills.weaponClass, skills.heavy);
    SP = weapon.speed;
    RA = weapon.reach;
    for (int skill : skills.speedAndReach) {
      if (!ownsClassSkill(skills.weaponClass, skill)) continue;
      SP += kSpeedStep;
      RA += kReachStep;
    }
    hpower->setText(HP);
  } else if (wep_num >= plain && wep_num < plain + static_cast<int>(std::size(kLegendaryWeapons))) {
    const LegendaryWeapon& weapon = kLegendaryWeapons[wep_num - plain];
    texthpowerbase->setText(kLegendaryCaption);
    hpower->setText(weapon.power);
    LP = weapon.light;
    SP = weapon.speed;
    RA = weapon.reach;
    for (const auto& [skill, adds] : weapon.lightSkills) LP += ownsClassSkill("ms", skill) ? adds : 0;
  }
  lpower->setText(LP);
  speed->setText(SP);
  range->setText(RA);
}

void Weapon_Skill_Shower::start() {
  struct Raise {
    std::string_view weaponClass;
    std::vector<int> skills;
    std::vector<Ref<Image>> bars;
    float step;
  };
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
