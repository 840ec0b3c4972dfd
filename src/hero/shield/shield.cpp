/*
 * Tracks how much the shield can still take, and shows it in the colour of its face. SHIELD_DMG
 * lowers the count and shatters the shield at zero, which informs the button, the melee, the stuck
 * arrows and, for one type, the rage meter. Parrying swaps the colour and the tag for a while, and
 * HEALBACK restores the count from the preferences.
 */
#include "hero/shield/shield.h"

#include "hero/melee/melee.h"
#include "hero/shield/rage.h"
#include "hero/shield/shield_button.h"
#include "keys/codes.h"
#include "keys/hero.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite.h"

namespace shabgard {
namespace {

struct Wear {
  int leastHitsLeft;
  int red, green, blue;
};
// From the most hits left to the fewest, because showWear stops at the first row that fits.
constexpr Wear kWears[] = {{10, 255, 255, 255}, {5, 154, 74, 0}, {1, 246, 22, 22}};
constexpr Color kParryColour = Color::bytes(56, 255, 0);

constexpr int kRageShield = 5;  ///< The type whose breaking fills the rage meter.

void showOneMore(const List<Ref<Object>>& arrows) {
  List<Ref<Object>> hidden;
  for (const Ref<Object>& arrow : arrows) {
    if (!arrow->activeSelf()) hidden.push_back(arrow);
  }
  randomPick(hidden)->show();
}

}  // namespace

void shieldeffect::SHIELD_DMG() {
  showWear();
  shield_dmg_take -= difficultyIs(codes::kNightmare) ? 2 : 1;
  // The nightmare difficulty takes 2 at a time, so the count can go from 1 to -1 without touching
  // zero.
  if (shield_dmg_take <= 0) shatter();
}

void shieldeffect::shatter() {
  // Qualified, because the member `shield` hides the class of that name here.
  if (auto* button = find<shabgard::shield>()) button->Reset();
  if (auto* melee = find<playercombat>()) melee->ShieldBroke();
  if (auto* arrows = object().getInChildren<ArrowOnShield>(Search::All)) arrows->shieldbroke();
  if (auto* rage = find<RAGECOUNTER>(); rage && prefs().get(keys::shieldType) == kRageShield)
    rage->AddOnFull();
}

void shieldeffect::PARRY() {
  // Leaves a, b and c alone; UNPARRY works out the wear colour again from the hits left.
  face->color = kParryColour;
  shield->setTag(tags::kParryingShield);
}

void shieldeffect::UNPARRY() {
  showWear();
  shield->setTag(tags::kShield);
}

void shieldeffect::HEALBACK() {
  shield_dmg_take = prefs().get(keys::shieldHits);
  a = b = c = kWears[0].red;
}

void shieldeffect::animate(std::string_view trigger, std::string_view opposite) {
  const Ref<Animator> animator = object().get<Animator>();
  animator->resetTrigger(opposite);
  animator->setTrigger(trigger);
}

// With 7 hits left the first row is passed over and the second gives 154, 74, 0. Below 1 no row
// fits, and the last colour stays.
void shieldeffect::showWear() {
  for (const Wear& wear : kWears) {
    if (shield_dmg_take < wear.leastHitsLeft) continue;
    a = wear.red;
    b = wear.green;
    c = wear.blue;
    break;
  }
  face->color = Color::bytes(a, b, c);
}

// One hidden arrow on each side is shown for each arrow caught, until shieldbroke hides them all
// for reuse.
void ArrowOnShield::triggerBegin(Shape& other) {
  if (!other.object().hasTag("arrow")) return;
  effect.spawn(object().position());
  prefs().add(keys::parries);
  showOneMore(frontArrows);
  showOneMore(backArrows);
}

void ArrowOnShield::shieldbroke() {
  for (const Ref<Object>& arrow : frontArrows) arrow->hide();
  for (const Ref<Object>& arrow : backArrows) arrow->hide();
}

}  // namespace shabgard
