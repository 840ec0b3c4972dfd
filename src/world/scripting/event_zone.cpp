/*
 * Lets `meet` decide by `type` whether a visitor counts, and fires the scene event a tenth of a
 * second later if it does. Healing and the explosion happen at once.
 */
#include "world/scripting/event_zone.h"

#include "hero/camera/camera_script.h"
#include "keys/tags.h"
#include "platform/physics/shapes.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

constexpr std::string_view kHealZone = "h";
constexpr std::string_view kMine = "mine";
constexpr std::string_view kSpentMine = "minedead";
constexpr int kHealing = 20;
constexpr float kEventDelay = 0.1f;

}  // namespace

void collisionDoEvent::triggerBegin(Shape& other) {
  if (meet(other.object())) after(kEventDelay, [this] { thishappend.fire(); });
}

bool collisionDoEvent::meet(Object& visitor) {
  if (type == kHealZone) return heal(visitor);
  if (type == kMine) return blowUp(visitor);
  if (type == kSpentMine) return false;
  // An `entop` that is neither set nor cleared lets nobody set off the plain zone.
  return entop ? visitor.hasTag(tags::kEnemy) : entop.cleared() && visitor.hasTag(tags::kHero);
}

bool collisionDoEvent::heal(Object& visitor) {
  if (!visitor.hasTag(tags::kEnemy) && !visitor.hasTag(tags::kRangedEnemy)) return false;
  // A visitor with the tag but no Enemy component is not healed, yet still counts and fires the
  // event.
  if (auto* enemy = visitor.get<Enemy>()) enemy->Heal(kHealing);
  return true;
}

bool collisionDoEvent::blowUp(Object& visitor) {
  if (!visitor.hasTag(tags::kHero)) return false;
  // From now on `meet` turns everyone away, so the mine works once.
  type = kSpentMine;
  visitor.send("Death");  // only the space ship has this operation
  space_explo.spawnAt(spaceinsta);
  return true;
}

void collisionDoEvent::shacker(float seconds) { shakeCamera(speed, seconds); }

}  // namespace shabgard
