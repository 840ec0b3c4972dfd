/*
 * Moves, hides or halts the hero on behalf of zones, scene events or a component's start, and
 * knows him by his tag.
 */
#include "world/scripting/hero_direction.h"

#include "hero/controller/hero_controller.h"
#include "keys/tags.h"
#include "platform/audio/sound.h"
#include "platform/physics/shapes.h"

namespace shabgard {

void teleport_on_climb::triggerBegin(Shape& other) {
  if (!destination1 || !other.object().hasTag(tags::kHero)) return;
  other.object().setPosition(destination1->position());
  teleportsong->play();
}

bool littlemove::findHero() {
  Object* hero = findByTag(tags::kHero);
  // Replaced only on success, so `ACTIVEPL` can still show a hero whom `DISPL` has hidden.
  if (hero) PLAYER = hero;
  return hero != nullptr;
}

void littlemove::start() { findHero(); }

void littlemove::teleport() {
  // A hidden hero is not found, and so stays where he is.
  if (findHero()) PLAYER->setPosition({left, right});
}

void littlemove::DISPL() {
  if (findHero()) PLAYER->hide();
}

void stopPL::start() {
  player = findByTag(tags::kHero);
  if (auto* hero = player->get<playermovement>()) hero->stop();
}

}  // namespace shabgard
