/*
 * Gives the hero what he walks into and notes it in the preferences, either as a value under a key
 * or as a count of pick-ups. The inventory check works the other way round: it reads a key at
 * every update and hides its object once that holds 1.
 */
#include "world/finds/pickups.h"

#include "hero/controller/hero_controller.h"
#include "keys/codes.h"
#include "keys/tags.h"
#include "keys/world.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/physics/shapes.h"
#include "progression/level/experience.h"

namespace shabgard {
namespace {

// Added to the amount of a pick-up: the default 10 becomes 20 on easy, 6 on hard, 2 on very hard
// and 0 on nightmare. A difficulty that is not listed leaves it as it is.
constexpr std::pair<std::string_view, int> kExtraAmounts[] = {
    {codes::kEasy, 10}, {codes::kHard, -4}, {codes::kVeryHard, -8}, {codes::kNightmare, -10}};

}  // namespace

void pickupItem::start() {
  // The key is compared with this object's own slot, so secrets that share a key are told apart by
  // its value.
  if (ontime && prefs().is(StringKey(prefsname), slot)) object().hide();
}

void pickupItem::triggerBegin(Shape&) {
  if (auto* experience = find<levelsystem>(); experience && ontime) experience->leveluphiddenitem();
  prefs().set(StringKey(prefsname), slot);
  audioclaim->play();
  object().hide();
}

void ITEM_GIVER::triggerBegin(Shape& other) {
  player = findByTag(tags::kHero);
  // The hero has several shapes, which may arrive in the same step.
  if (taken_ || !other.object().hasTag(tags::kHero)) return;
  taken_ = true;
  object().destroy();

  auto* hero = player->get<playermovement>();
  if (!hero) return;
  for (const auto& [code, extra] : kExtraAmounts) {
    if (difficultyIs(code)) amount += extra;
  }
  if (type == "ammo") {
    hero->ammoADD(amount);
    prefs().add(keys::ammoPickups);
  } else if (type == "health") {
    hero->HealthADD(amount);
    prefs().add(keys::healthPickups);
  }
}

void inventorycheck::update() {
  if (prefs().get(IntKey(hidden)) == 1) hidden1->hide();
}

void inventorycheck::pickupsound() { (oneIn(2) ? audio : audio1)->play(); }

}  // namespace shabgard
