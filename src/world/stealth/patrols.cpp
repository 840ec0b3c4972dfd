/*
 * Moves guards, walkers and a friend between waypoints, by steps scaled to the frame time. A
 * guard's update walks and notices arrival, then standAtWaypoint waits, turns it about and picks
 * the next waypoint; `changer` and `mine` are how the routines and update tell each other what is
 * going on. A walker does all this in a single update without stopping. The friend moves while
 * trigger contacts say that the hero is near.
 */
#include "world/stealth/patrols.h"

#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

constexpr float kStunnedSeconds = 6.75f;
constexpr float kHurryBonus = 2;  ///< Speed that a guard keeps after its first mine.
constexpr float kArrival = 1;     ///< How near a walker must come to a waypoint.

/// A step of at most `distance` from `from` toward `to`, never past it.
Vec2 stepToward(Vec2 from, Vec2 to, float distance) {
  const Vec2 way = to - from;
  const float length = way.length();
  // From (0, 0) toward (10, 0), a distance of 2 gives a factor of 0.2 and so (2, 0). The zero test
  // keeps the division from ever seeing a length of 0.
  return length <= distance || length == 0 ? to : from + way * (distance / length);
}

void walkToward(Object& walker, const Object& goal, float speed) {
  walker.setPosition(stepToward(walker.position(), goal.position(), speed * frameTime()));
}

/// Distance as a guard measures it: depth counts too.
float distanceBetween(const Object& one, const Object& other) {
  const Vec2 flat = one.position() - other.position();
  const float depth = one.z() - other.z();
  return std::sqrt(flat.x * flat.x + flat.y * flat.y + depth * depth);
}

}  // namespace

// ---- Guards

void waypointwith_wait::update() {
  if (mine == 1) {
    if (!stunned_.running()) stunned_ = comeTo();
    walksnd->stop();
    return;
  }
  if (mine != 0) return;
  const Ref<Object>& goal = waypoints[current];
  if (!goal) return;
  // `changer` lets one arrival start one routine, though update finds the guard within the radius
  // again in the following frames. The walk below still runs meanwhile and closes the last gap to
  // the waypoint.
  if (distanceBetween(object(), *goal) < WPradius && changer == 0) {
    walksnd->stop();
    changer = 1;
    if (!drone) setTrigger("idle");
    standAtWaypoint();
  }
  walkToward(object(), *goal, speed);
}

Routine waypointwith_wait::standAtWaypoint() {
  co_await wait(static_cast<float>(a));
  // `a` begins at 0 by default, so the first stop has no wait; later ones last sec.
  a = sec;
  // A guard who was stunned as he stood here goes on once he comes to.
  co_await until([this] { return mine == 0; });
  changer = 0;
  if (!drone) setTrigger("walk");
  walksnd->play();
  ++current;
  // enemywatcher takes an x scale other than 1 as facing left, so this turns the guard's sight
  // too. From arot 1, successive stops give -1, 1, -1.
  object().setScale({static_cast<float>(-arot), static_cast<float>(scale)});
  arot = -arot;
  if (current >= waypoints.count()) current = 0;
}

void waypointwith_wait::minechange() {
  if (!big.cleared()) return;
  mine = 1;
  stunned_.stop();
  stunned_ = comeTo();
}

Routine waypointwith_wait::comeTo() {
  co_await wait(kStunnedSeconds);
  // The bonus comes once: the first mine takes a speed of 7 to 9, and later ones leave it there.
  if (speedbooster.cleared()) {
    speed += kHurryBonus;
    speedbooster = true;
  }
  mine = 0;
}

void waypointwith_wait::setTrigger(std::string_view trigger) {
  if (auto* animator = object().get<Animator>()) animator->setTrigger(trigger);
}

// ---- Walkers

void waypointwalk::update() {
  const Ref<Object>& goal = waypoints[current];
  if (!goal) return;
  if (distanceBetween(object(), *goal) < kArrival) {
    ++current;
    if (scalechange) object().setScale({static_cast<float>(-arot), 1});
    arot = -arot;
    if (current >= waypoints.count()) current = 0;
  }
  // The list is read again because `current` may just have moved on; `goal` would still be the
  // waypoint already reached.
  walkToward(object(), *waypoints[current], speed);
}

// ---- The friend

void waypoint_Npc::triggerBegin(Shape& other) {
  if (other.object().hasTag(tags::kHero)) waitfrielndly = true;
}

void waypoint_Npc::triggerEnd(Shape& other) {
  if (other.object().hasTag(tags::kHero)) waitfrielndly = false;
}

void waypoint_Npc::update() {
  if (distanceBetween(object(), *waypoint) < kArrival) {
    waitcheck = 2;
    walksnd->stop();
    setTrigger("idle");
  } else if (waitfrielndly) {
    walkToward(object(), *waypoint, speed);
    // Past this point is the change from standing to walking, so the trigger and the sound start
    // once, not every frame.
    if (waitcheck != 0) return;
    setTrigger("walk");
    walksnd->play();
    waitcheck = 1;
  } else if (waitcheck == 1) {
    setTrigger("idle");
    walksnd->stop();
    waitcheck = 0;
  }
}

void waypoint_Npc::setTrigger(std::string_view trigger) {
  if (auto* animator = object().get<Animator>()) animator->setTrigger(trigger);
}

}  // namespace shabgard
