/*
 * Plays the horde mode unattended, one frame per call. The constructor reaches the mode through
 * the menu's own buttons; after that, frame fires at a steady rate and, four times a second,
 * refills the hero, turns him towards the nearest living enemy and answers any open perk panel.
 * Input is given before the driver advances, so that same frame can act on it.
 */
#include "bench/soak/horde_run.h"

#include <cmath>
#include <limits>

#include "flow/modes/horde/perks.h"
#include "hero/controller/hero_controller.h"
#include "keys/flow.h"
#include "platform/input/input.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/screen.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

/// Frames between two shots of the main gun: ten a second.
constexpr int kFramesAShot = HordeRun::kFramesPerSecond / 10;
/// How often the hero's health and rounds are topped up, and he looks for the nearer enemy.
constexpr int kFramesALook = HordeRun::kFramesPerSecond / 4;
/// A push of the stick that turns him.
constexpr int kFramesOfAPush = 4;

}  // namespace

HordeRun::HordeRun() : driver_(driverOptions(), kFramesPerSecond, sink_) {
  driver_.execute("scene menu");
  driver_.execute("tap OpenModes");
  driver_.execute("tap OpenHorde");
  driver_.execute("wait 3.5");
  driver_.execute("expect scene == \"horde\"");
}

int HordeRun::frame() {
  ++frame_;
  if (frame_ % kFramesAShot == 0) input().click("Fire");
  if (frame_ % kFramesALook == 0) {
    keepTheHeroStanding();
    faceTheNearerEnemy();
    answerThePerkChoice();
  }
  // Centres the stick a few frames after a look, so that a turn stays a short push and not a walk.
  if (frame_ % kFramesALook == kFramesOfAPush) driver_.execute("stick 0 0");
  driver_.frames(1);
  // What a window does with the frame.
  screen().warm();
  screen().compose();
  int rasterised = 0;
  // The callback only counts the new pictures; their pixels go nowhere.
  screen().atlas().upload([&](const Atlas::Upload&) { ++rasterised; });
  return rasterised;
}

// Both totals come from the stored preferences, not from objects in the scene.
int HordeRun::stages() const { return prefs().get(keys::runScore); }
int HordeRun::kills() const { return prefs().get(keys::runKills); }

void HordeRun::keepTheHeroStanding() {
  // The hero may be absent, and then nothing is refilled.
  playermovement* hero = findHero();
  if (!hero) return;
  hero->health = hero->starthealth;
  hero->ammo = hero->ammobase;
}

void HordeRun::faceTheNearerEnemy() {
  const playermovement* hero = findHero();
  if (!hero) return;
  const float x = hero->object().position().x;
  float nearest = std::numeric_limits<float>::max();
  for (const Enemy* enemy : all<Enemy>()) {
    const float offset = enemy->object().position().x - x;
    // Offsets keep their sign and are compared by size: with him at 10 and enemies at 4 and 13, -6
    // loses to 3, and he faces right.
    if (enemy->alive() && std::abs(offset) < std::abs(nearest)) nearest = offset;
  }
  // The starting value is still there, so no enemy is alive and he keeps his facing.
  if (nearest == std::numeric_limits<float>::max()) return;
  const float side = nearest < 0 ? -1.f : 1.f;
  if (hero->facing() != side) driver_.execute(side < 0 ? "stick -1 0" : "stick 1 0");
}

void HordeRun::answerThePerkChoice() {
  const GOODPERK_HORDE* perks = find<GOODPERK_HORDE>();
  if (!perks) return;
  if (perks->BASEOBJ && perks->BASEOBJ->active()) {
    // Cards are taken in turn, 0, 1, 2 and then 0 again, so the choice depends only on how many
    // taps came before.
    driver_.execute("tap Card" + std::to_string(perksChosen_ % 3));
    ++perksChosen_;
  } else if (perks->BASEOBJ2 && perks->BASEOBJ2->active()) {
    driver_.execute("tap \"به نبرد!\"");
  }
}

}  // namespace shabgard
