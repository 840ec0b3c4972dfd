/*
 * Computes the figures of five secondary weapons once, at the start, as a base plus a step for the
 * owned skills, and then writes them as sentences. The figures stay in the fields, so a skill
 * gained later shows only after start runs again.
 */
#include "armoury/older_set/secondary_card.h"

#include "armoury/older_set/class_skills.h"
#include "platform/content/sentences.h"
#include "platform/core/strings.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

/// One line of a card: a sentence of the armoury's with its number.
std::string cardLine(std::string_view name, int number) {
  return sentence("armoury/texts", name, {{"n", toText(number)}});
}

}  // namespace

void weapon2_power_shower::start() {
  // With ownedClassSkills returning 4 for the four skills listed, bow power is 27 + 2 * 4 = 35.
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

  // The numbers are copied into this array, so it has to be built after the sums above. Only the
  // bow's speed varies with skills; the other four speeds are constants written here.
  const struct {
    const Ref<Text>& text;
    std::string_view sentence;
    int number;
  } lines[] = {
      {bowdmg, "shotPower", dmgbow},   {bowammo, "shotRounds", ammobow},   {bowspeed, "shotSpeed", speedbow},
      {mwdmg, "shotPower", dmgmw},     {mwammo, "shotRounds", ammomw},     {mwspeed, "shotSpeed", 95},
      {shdmg, "shotPower", dmgsh},     {shammo, "shotRounds", ammosh},     {shspeed, "shotSpeed", 180},
      {dmpdmg, "shotPower", dmgdmp},   {dmpammo, "shotRounds", ammodmp},   {dmpspeed, "shotSpeed", 210},
      {shamdmg, "shotPower", dmgsham}, {shamammo, "shotRounds", ammosham}, {shamspeed, "shotSpeed", 175}};
  for (const auto& line : lines) line.text->setText(cardLine(line.sentence, line.number));
}

}  // namespace shabgard
