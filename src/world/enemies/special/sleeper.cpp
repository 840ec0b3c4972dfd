/*
 * Takes hits on a sleeping enemy and ends its life in one of two ways. The hits only lower the
 * health; `update` notices at 0 or below and calls `Die`, while `Finisher` kills whatever health
 * is left. Both go through `fallSilent`, which disables the health bar and the component, and
 * those two states are what keep the kill from being counted twice.
 */
#include "world/enemies/special/sleeper.h"

#include "combat/kill.h"
#include "hero/melee/melee.h"
#include "hero/shots/bullet.h"
#include "keys/hero.h"
#include "keys/tags.h"
#include "keys/world.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/core/strings.h"
#include "platform/physics/shapes.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/scripting/hint_signs.h"

namespace shabgard {
namespace {

/// A scale that the hero never has, so that the finisher is no longer offered.
constexpr int kNoFacing = 100;

}  // namespace

bool enemyidle::alive() const { return healthbar && healthbar->enabled(); }

void enemyidle::start() { health = starthealth; }

void enemyidle::update() {
  player1 = findByTag(tags::kHero);
  if (health <= 0) Die();
}

void enemyidle::fallSilent() {
  snore->stop();
  recordKill({.body = &object(), .events = false, .coins = false, .experience = Experience::Plain});
  // This is what turns `alive` false, and so closes the way to a second `Finisher`.
  for (const Ref<Image>& bar : {healthbar, healthbarbg}) bar->setEnabled(false);
  if (auto* circle = object().get<Circle>()) circle->setEnabled(false);
  BOX->setEnabled(false);
  BOX1->setEnabled(false);
  if (auto* prompt = object().get<carrysign>()) prompt->x = kNoFacing;
  // Stops `update`, and makes `Die` return at once if it is called after a finisher.
  setEnabled(false);
}

// Runs once: its death disables it.
void enemyidle::Die() {
  // `Die` can also be called from outside `update`, so it checks for itself.
  if (!enabled()) return;
  fallSilent();
  die->play();
  animator->setBool("isdead", true);
}

// Only a living sleeper can be finished: a second finisher would pay for the same kill again.
void enemyidle::Finisher() {
  if (alive()) fallSilent();
}

// The number shown and the health lost are separate: with `shown` "12" and `damage` 30, a sleeper
// of 100 displays 12, drops to 70 and has its bar at 0.7. An empty `shown` leaves the previous
// text standing.
void enemyidle::hurt(std::string_view shown, int damage) {
  if (Text* text = dmgtxt->get<Text>(); text && !shown.empty()) text->text = shown;
  dmgtxt->show();
  blood->show();
  health -= static_cast<float>(damage);
  healthbar->setFill(health / starthealth);
}

void enemyidle::takedamageIDBL(int damage) {
  // Takes whichever bullet the search finds, for its number only; if there is none, the hit still
  // counts.
  const bullet* shot = find<bullet>();
  hurt(shot ? toText(shot->damage) : "", damage);
}

void enemyidle::takedamageID(int damage) {
  const playercombat* blade = find<playercombat>();
  hurt(blade ? std::to_string(blade->attackdamage) : "", damage);
}

void enemyidle::takedamageFRAG(int damage) {
  // Stays empty for a grenade of neither kind.
  std::string shown;
  if (prefs().is(keys::grenadeKind, "f")) shown = std::to_string(prefs().get(keys::fireGrenadeDamage));
  if (prefs().is(keys::grenadeKind, "p")) shown = std::to_string(prefs().get(keys::poisonGrenadeDamage));
  hurt(shown, damage);
}

void enemyidle::deadsound() { die->play(); }
void enemyidle::swordsound() { swordsnd->play(); }
void enemyidle::potksound() { potksnd->play(); }
void enemyidle::knifesound() { knifesnd->play(); }
void enemyidle::kicksound() { kicksnd->play(); }

}  // namespace shabgard
