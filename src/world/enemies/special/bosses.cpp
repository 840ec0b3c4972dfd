/*
 * Watches a boss for low health, and carries the choice of boss from a menu to his level. The
 * choice travels through the preferences, so the buttons and `bossrespawn` need not share a scene.
 */
#include "world/enemies/special/bosses.h"

#include "keys/world.h"
#include "platform/store/preferences.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

// Points of health, not a share of the boss's full health.
constexpr float kLowHealth = 60;
constexpr std::string_view kGunner = "G", kSwordsman = "S";

}  // namespace

void bossevent::update() {
  if (auto* boss = enemyeventonlowhp.get(); boss && boss->health <= kLowHealth) {
    setEnabled(false);  // The first frame at low health is the one that counts.
    announce();
  }
}

Routine bossevent::announce() {
  co_await wait(sec);
  thishappend.fire();
  removeComponent();
}

void BossBaseChoice::Gunner() { prefs().set(keys::bossChoice, kGunner); }
void BossBaseChoice::SwordsMan() { prefs().set(keys::bossChoice, kSwordsman); }

void bossrespawn::start() {
  const bool gunner = prefs().is(keys::bossChoice, kGunner);
  // With neither value stored, both bosses stay as the scene has them; past this line exactly one
  // is made active.
  if (!gunner && !prefs().is(keys::bossChoice, kSwordsman)) return;
  firstboss->setActive(gunner);
  secondboss->setActive(!gunner);
}

}  // namespace shabgard
