#include "armoury/older_set/secondary_card.h"

#include "armoury/older_set/class_skills.h"
#include "platform/core/strings.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr const char* kPower = "قدرت تير: ";
constexpr const char* kRounds = "تعداد تير: ";
constexpr const char* kSpeed = "سرعت تير: ";

}  // namespace

void weapon2_power_shower::start() {
  dmgbow = 27 + 2 * ownedClassSkills("bow", {3, 6, 9, 12});
  dmgsh = 48 + 4 * ownedClassSkills("fr", {2});
  dmgmw = 18 + 2 * ownedClassSkills("mw", {3, 6, 9, 12});
  dmgdmp = 55 + 2 * ownedClassSkills("dmp", {1});
  dmgsham = 24 + 2 * ownedClassSkills("dmp", {6});
  speedbow = 110 + 10 * ownedClassSkills("bow", {2});
  ammosh = 7 + ownedClassSkills("fr", {8});
  ammomw = 19 + ownedClassSkills("mw", {1, 4, 7});
  ammobow = 13 + ownedClassSkills("mw", {10}) + ownedClassSkills("bow", {1, 4, 7, 10});
  ammodmp = 8 + ownedClassSkills("dmp", {3});
  ammosham = 15 + 2 * ownedClassSkills("dmp", {8});

  bowdmg->setText(concat(kPower, dmgbow));
  bowammo->setText(concat(kRounds, ammobow));
  bowspeed->setText(concat(kSpeed, speedbow));
  mwdmg->setText(concat(kPower, dmgmw));
  mwammo->setText(concat(kRounds, ammomw));
  mwspeed->setText("سرعت تير: 95");
  shdmg->setText(concat(kPower, dmgsh));
  shammo->setText(concat(kRounds, ammosh));
  shspeed->setText("سرعت تير: 180");
  dmpdmg->setText(concat(kPower, dmgdmp));
  dmpammo->setText(concat(kRounds, ammodmp));
  dmpspeed->setText("سرعت تير: 210");
  shamdmg->setText(concat(kPower, dmgsham));
  shamammo->setText(concat(kRounds, ammosham));
  shamspeed->setText("سرعت تير: 175");
}

}  // namespace shabgard
