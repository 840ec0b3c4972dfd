/*
 * Breaks things and drones when their health runs out, and steers drones while they fly. Damage
 * from weapons and fire meets in `takedamage`, which calls `Die` once; for a drone that leads to a
 * fall, which switches off its `enemyAI` and its turret. `enemyAI` plans on a timer and pushes the
 * body in each physics step, sharing only the path and the index of the next point.
 */
#include "world/enemies/special/machines.h"

#include "combat/kill.h"
#include "hero/camera/camera_script.h"
#include "keys/layers.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/clock/game_time.h"
#include "platform/physics/body.h"
#include "platform/physics/path_finding.h"
#include "platform/physics/shapes.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "world/enemies/shots/shooters.h"

namespace shabgard {
namespace {

constexpr float kBurn = 2.5f;          ///< Each step in a fire.
constexpr float kWreckGravity = 4.2f;  ///< A little heavier than the hero, so that it drops.
constexpr float kWreckComponentSeconds = 1.2f;
constexpr float kHordeWreckSeconds = 12;
constexpr float kPlanningSeconds = 0.5f;
constexpr float kTurningSpeed = 0.05f;  ///< Slower than this, it keeps the way it faces.

}  // namespace

void enemyobject::start() { health = starthealth; }

void enemyobject::takedamage(float damage) {
  health -= damage;
  if (uiindicator) healthbar->setFill(health / starthealth);
  if (drone) anim->setTrigger("HURT");
  // Hits on something already broken still lower its health but do not break it again, as `a` is
  // raised below.
  if (health > 0 || a != 0) return;
  Die();
  if (eventhappen) after(sec, [this] { thishappend.fire(); });
  ++a;
}

void enemyobject::triggerStay(Shape& other) {
  // Comes with each step of contact, so 100 health lasts 40 steps in a fire.
  if (other.object().hasTag(tags::kEnemyFire)) takedamage(kBurn);
}

void enemyobject::Die() {
  if (uiindicator) {
    healthbar->setEnabled(false);
    healthbarbg->setEnabled(false);
  }
  if (drone) {
    // A drone keeps its shape enabled for the fall, while a thing that stays in place for its
    // event must stop blocking and being hit.
    fallOutOfTheAir();
  } else if (auto* shape = object().get<Shape>()) {
    shape->setEnabled(false);
  }
  deathobject.spawn(deathpos ? deathposition->position() : object().position());
  // With an event to come the object has to stay, since the timer set in `takedamage` runs on this
  // component.
  if (eventhappen.cleared() && drone.cleared()) object().destroy();
}

// A drone is no enemy on foot: it counts its kind alone, and pays nothing but a horde's score.
void enemyobject::fallOutOfTheAir() {
  recordKill({.body = &object(),
              .kind = entype,
              .enemy = false,
              .events = false,
              .coins = false,
              .horde = bool(surv),
              .experience = Experience::None});
  if (surv) object().destroy(kHordeWreckSeconds);
  anim->setTrigger("isdead");
  // Otherwise the flight would go on pushing the wreck towards the hero.
  if (auto* flight = object().get<enemyAI>()) flight->setEnabled(false);
  if (auto* gun = object().getInChildren<enemyfirestay>()) gun->setEnabled(false);
  object().setLayer(layers::kWreck);
  if (auto* body = object().get<Body>()) body->gravityScale = kWreckGravity;
  // Only the component goes; the wreck stays, except in the horde, where the whole object is
  // removed after 12 seconds.
  after(kWreckComponentSeconds, [this] { removeComponent(); });
}

void enemyobject::shacker(float tm) { shakeCamera(shakevalue, tm); }

void enemyAI::start() {
  target = findByTag(tags::kHeroHead);
  rb = object().get<Body>();
  callLater("UpdatePath", 0, kPlanningSeconds);
}

// The way is found at once, so a request never waits for the one before.
void enemyAI::UpdatePath() {
  if (!target) target = findByTag(tags::kHeroHead);
  if (!target || !rb) return;
  const std::vector<Vec2> way = findPath(object().position(), target->position(), obstacles);
  // An empty way counts as an error, so the drone keeps following its last good path.
  OnPathComplete(way, way.empty());
}

void enemyAI::OnPathComplete(const std::vector<Vec2>& way, bool error) {
  if (error) return;
  path_ = way;
  currentWaypoint = 0;
}

void enemyAI::step() {
  // Also covers the time before the first path, when both the index and the size are 0, and the
  // end of a path, where the pushing stops until the next plan.
  if (!rb || currentWaypoint < 0 || currentWaypoint >= std::ssize(path_)) return;
  const Vec2 point = path_[static_cast<size_t>(currentWaypoint)];
  const Vec2 way = point - object().position();
  rb->addForce(way.normalized() * speed * frameTime());
  if (way.length() < newxWaypointDistance) ++currentWaypoint;

  const float across = rb->velocity().x;
  const auto size = static_cast<float>(x1);
  // Between -0.05 and 0.05 neither line applies, which keeps a hovering drone from flickering left
  // and right.
  if (across >= kTurningSpeed) object().setScale({size, size});
  if (across <= -kTurningSpeed) object().setScale({-size, size});
}

}  // namespace shabgard
