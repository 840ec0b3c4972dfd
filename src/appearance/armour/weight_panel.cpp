/*
 * Adds up the weight and armour stored for the equipment and derives the run speed from the total
 * weight. reckon() fills the fields and the texts only; onstart() also stores the three results,
 * and reweighEquipment() lets other code ask for that after it has stored a change. Each reckoning
 * sums from the preferences again, not from the fields' earlier values.
 */
#include "appearance/armour/weight_panel.h"

#include <optional>

#include "keys/appearance.h"
#include "keys/armoury.h"
#include "keys/hero.h"
#include "keys/progression.h"
#include "platform/content/sentences.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr float kNeutralWeight = 15;
constexpr float kBonusCeiling = 20;  ///< A light hero gains the speed that his weight lies below this.
constexpr int kFeatherStone = 0;     ///< Owning it is enough.
constexpr float kFeatherStoneWeight = -3;

/// Nothing in the slivers between the bands, which weights in halves never reach.
std::optional<Color> bandColor(float weight) {
  // The bands do not overlap, so the order of the tests is free: 19 falls in the third, 19.5 in
  // the first.
  if (weight <= 23 && weight >= 19.01) return Color::bytes(209, 135, 136);
  if (weight >= 23.1f) return Color::bytes(190, 49, 51);
  if (weight < 19.01 && weight >= 13.01) return Color::bytes(132, 179, 149);
  if (weight <= 13) return Color::bytes(49, 190, 101);
  return std::nullopt;
}

}  // namespace

void Armor_Vazn::onstart() {
  // This must come before the weight is stored: at exactly the neutral weight, explainSpeed()
  // looks at the weight stored last time.
  reckon();
  prefs().set(keys::armourTotal, r);
  prefs().set(keys::equipmentWeight, g);
  // explainSpeed() sets only one of the two speeds, by this same comparison; the other may be left
  // from an earlier reckoning.
  prefs().set(keys::runSpeed, g > kNeutralWeight ? j : k);
  if (UIWEP.cleared() && vaznpanel->active()) pl_or_showcase->hide();
}

void Armor_Vazn::deact() {
  if (UIWEP.cleared()) pl_or_showcase->show();
}

void Armor_Vazn::reckon() {
  sumEquipment();
  textuivazn->setText(g);
  vazn_txt->setText(g);
  if (const auto color = bandColor(g)) vaznicon->color = *color;
  explainSpeed();
}

void Armor_Vazn::sumEquipment() {
  const struct {
    const keys::ArmorSlot& slot;
    float& weight;
    float& protection;
  } worn[] = {{keys::bodyArmor, a, p}, {keys::pants, b, l},  {keys::gloves, c, n},
              {keys::boots, d, m},     {keys::helmet, e, q}, {keys::cape, a0, o}};
  g = r = 0;
  for (const auto& piece : worn) {
    piece.weight = prefs().get(piece.slot.weight());
    piece.protection = prefs().get(piece.slot.protection());
    g += piece.weight;
    r += piece.protection;
  }
  b0 = prefs().get(keys::weaponWeight(WeaponKind::MainGun));
  c0 = prefs().get(keys::weaponWeight(WeaponKind::Pistol));
  f = prefs().get(keys::weaponWeight(WeaponKind::Sword));
  d0 = prefs().isSet(keys::stoneBought(kFeatherStone)) ? kFeatherStoneWeight : 0;
  // The stone's -3 lowers the sum: gear of 18 counts as 15 with it, which is neutral.
  g += b0 + c0 + f + d0;
}

void Armor_Vazn::explainSpeed() {
  const auto explain = [&](std::string_view effect, std::string_view caption, float amount) {
    vazntext->setText(sentence("appearance/texts", effect, {{"n", toText(kNeutralWeight)}}));
    vazntext2->setText(sentence("appearance/texts", caption));
    vazn_txt1->setText(amount);
  };
  const float base = prefs().get(keys::baseRunSpeed);
  if (g > kNeutralWeight) {
    h = g - kNeutralWeight;
    j = base - h;
    explain("heavierThan", "speedLost", h);
  } else if (g < kNeutralWeight) {
    // Measured from 20, not from 15: a weight of 12 gains 8 and one of 14.5 still gains 5.5, while
    // 18 loses 3 in the branch above.
    i = kBonusCeiling - g;
    k = base + i;
    explain("lighterThan", "speedGained", i);
  } else {
    // A speed that a skill gave at this weight stays; one left over from another kit does not.
    i = 0;
    k = prefs().get(keys::equipmentWeight) == kNeutralWeight ? prefs().get(keys::runSpeed) : base;
    explain("exactly", "speedGained", i);
  }
}

void reweighEquipment() {
  if (auto* panel = find<Armor_Vazn>()) panel->onstart();
}

}  // namespace shabgard
