/*
 * Gives a stealth guard its sight and turns what it sees into an alarm. While `mine` is 0, update
 * aims the rays each frame and starts a timed routine for what they meet: the short ray leads
 * straight to thishappend, the long ones go through warn and checkAlarm. These routines outlast
 * the frame that starts them, so they read fields such as stilldanger and dead again after
 * waiting. A mine sets `mine` to 1 until endBlindness clears it, and dead_watch holds back any
 * alarm still to come.
 */
#include "world/stealth/guard_vision.h"
#include "world/enemies/difficulty.h"

#include "keys/codes.h"
#include "keys/layers.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/physics/queries.h"
#include "platform/physics/shapes.h"
#include "platform/render/sprite.h"
#include "world/stealth/patrols.h"

namespace shabgard {
namespace {

constexpr float kAlarmAtOnceSeconds = 0.2f;
constexpr float kDeadSeconds = 2;  ///< Before a fallen guard stops listening to anything.
constexpr float kSlowDizzinessFrom = 14;

}  // namespace

void enemywatcher::start() {
  if (const DifficultyRow& row = difficultyRow(); !row.code.empty()) {
    secdanger = row.guard.warningSeconds;
    // Added before the animator is set up, since the total picks the animation's speed: 6.75
    // seconds plays at 1, a total of 14 or more at 0.5.
    minerestimer += row.guard.longerBlindness;
  }
  if (auto* animator = object().get<Animator>())
    animator->setFloat("gijspeed", minerestimer >= kSlowDizzinessFrom ? 0.5f : 1);
}

void enemywatcher::update() {
  isfaceleft = object().scale().x != 1;
  if (mine == 0) {
    aimRays();
    if (isHero(look(castpoint2, endPos2))) raiseAlarmAtOnce();
    if (longRaysSee()) {
      stilldanger = true;
      warn();
      return;
    }
    stilldanger = false;
    tint(255, 255, 255, 20);
  } else if (mine == 1) {
    // `mine` is an exposed field and can become 1 without minechange1. This starts the timer in
    // that case and leaves a running one alone.
    if (!blindness_.running()) blindness_ = endBlindness();
    tint(0, 0, 0, 0);
  }
}

void enemywatcher::aimRays() {
  const float reach = isfaceleft ? -angerrange : angerrange;
  const float nearReach = isfaceleft ? -angerrange2 : angerrange2;
  if (walk) {
    endPos = castpoint->position() + Vec2{reach, 0};
    if (!drone) endPos1 = castpoint1->position() + Vec2{reach, 0};
    endPos2 = castpoint2->position() + Vec2{nearReach, 0};
  } else if (!drone) {
    // A cast point's right already turns with the mirrored camera, and so needs no further turning.
    endPos = castpoint->position() + castpoint->right() * angerrange;
    endPos1 = castpoint1->position() + castpoint1->right() * angerrange;
    endPos2 = castpoint2->position() + castpoint2->right() * angerrange2;
  }
}

Hit enemywatcher::look(const Ref<Object>& from, Vec2 to) {
  if (!from) return {};
  return lineCast(from->position(), to, LayerMask::of(layers::kHero));
}

bool enemywatcher::isHero(const Hit& hit) {
  if (!hit) return false;
  const Object& seen = hit.shape->object();
  return seen.hasTag(tags::kHero) || seen.hasTag(tags::kCountsAsHero);
}

bool enemywatcher::longRaysSee() const {
  // Only a ray that meets nothing at all lets the second one count.
  const Hit first = look(castpoint, endPos);
  if (first || drone) return isHero(first);
  return isHero(look(castpoint1, endPos1));
}

void enemywatcher::tint(int red, int green, int blue, int alpha) {
  radiossprite->color = Color::bytes(red, green, blue, alpha);
}

Routine enemywatcher::raiseAlarmAtOnce() {
  if (mine != 0) co_return;
  tint(191, 0, 0, 70);
  co_await wait(kAlarmAtOnceSeconds);
  if (!dead) thishappend.fire();
}

// Started anew in each frame that the long rays see the hero, so several can wait side by side and
// thishappend may fire more than once.
Routine enemywatcher::warn() {
  if (mine != 0) co_return;
  tint(255, 125, 0, 60);
  co_await wait(secdanger);
  checkAlarm();
}

Routine enemywatcher::checkAlarm() {
  // stilldanger tells of the latest frame alone: a hero who slips out of sight but is back in it
  // when the warning ends still brings the alarm.
  if (mine != 0 || !stilldanger) co_return;
  tint(191, 0, 0, 70);
  co_await wait(sec);  // Once it is this sure, hiding comes too late.
  if (!dead) thishappend.fire();
}

Routine enemywatcher::endBlindness() {
  co_await wait(minerestimer);
  mine = 0;
}

void enemywatcher::minechange1() {
  if (!big.cleared()) return;
  mine = 1;
  // A second mine restarts the clock. With 6.75 seconds of blindness and another mine after 5,
  // sight returns at 11.75, not at 6.75.
  blindness_.stop();
  blindness_ = endBlindness();
  if (auto* animator = object().get<Animator>()) animator->setTrigger("gij");
}

void enemywatcher::dead_watch() {
  deadsign->show();
  deadsignIN->show();
  if (auto* animator = object().get<Animator>()) animator->setTrigger("dead");
  if (auto* patrol = object().get<waypointwith_wait>()) patrol->Destroyer();
  if (auto* body = object().get<Box>()) body->setEnabled(false);
  if (auto* voice = object().get<Sound>()) voice->stop();
  dead = true;
  after(kDeadSeconds, [this] { removeComponent(); });
}

void enemywatcher::kill_watch(std::string a) {
  if (a == "in") deadsign->show();
  if (a == "out") deadsign->hide();
}

void enemywatcher::changetonormal() { object().setLayer(layers::kWatcher); }

}  // namespace shabgard
