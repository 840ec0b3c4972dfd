/*
 * Drives a walking character: it turns the stick into a running and a walking speed, hands both to
 * the mover in the physics step, and handles jumps, evasion and death. The steering pass stores
 * its results in horizontalmove and horizontalmove1, and the next step consumes them together with
 * the jump flag. Whether he is dead, guarding or crouching is not kept in fields but read from his
 * tag, layer and animation state, so changing one of those changes how he behaves.
 */
#include "hero/controller/walker.h"

#include "hero/camera/camera_script.h"
#include "hero/controller/mover.h"
#include "hero/controls/action_cooldowns.h"
#include "keys/hero.h"
#include "keys/layers.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/content/table.h"
#include "platform/core/smoothing.h"
#include "platform/physics/body.h"
#include "platform/physics/shapes.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/joystick.h"

namespace shabgard {
namespace {

/// How the stick moves him, from the group `walking` of `tables/hero/tuning.yaml`.
struct Walking {
  // Tilts are compared with the absolute stick position, so the same limits hold for left and
  // right.
  float leastWalkTilt, mostWalkTilt, leastRunTilt;  ///< How far the stick must be pushed.
  float walkSmoothing, runSmoothing;                ///< The seconds in which each speed follows it.
  float creepSpeed;                                 ///< Slower than this, with the stick let go, he stands.
  float standingGrip;                               ///< The friction of his feet while he stands.
  float deathCrySeconds;
  EXPOSE(leastWalkTilt, mostWalkTilt, leastRunTilt, walkSmoothing, runSmoothing, creepSpeed, standingGrip,
         deathCrySeconds)
};

const Walking& walking() {
  // Loaded on the first call and kept from then on, so the reference stays valid and the table is
  // not read again.
  static const auto kWalking = tuning<Walking>("hero/tuning", "walking");
  return kWalking;
}

}  // namespace

void Walker::wake() { rb = object().get<Body>(); }

bool Walker::isDead() const { return object().hasTag(tags::kDeadHero); }
bool Walker::isGuarding() const { return object().layer() == layers::kGuard; }
bool Walker::isCrouching() const { return animator->inState("Crouch"); }

float Walker::facing() const {
  const Vec2 scale = object().scale();
  // Gives 1 or -1 for an unstretched hero and 0 for another scale: x of 1.2 yields 0. Callers take
  // 0 as having no direction, so resizing him switches off his lunges and dodge animations.
  return scale.y == 1 && std::abs(scale.x) == 1 ? scale.x : 0;
}

void Walker::steer() {
  const float tilt = joystick->horizontal();
  const float push = std::abs(tilt);
  const Walking& stick = walking();
  const auto approach = [&](float speed, float smoothing) {
    // The tilt gives only the sign, not the amount: at -0.8 with a speed of 40 he eases toward
    // -40.
    return smoothDamp(horizontalmove, tilt > 0 ? speed : -speed, yVelocity, smoothing, frameTime());
  };

  // In this mode the walking speed travels in horizontalmove, and horizontalmove1 is left
  // untouched.
  if (!walkonly.cleared()) {
    horizontalmove = push >= stick.leastWalkTilt ? approach(walkspeed, stick.walkSmoothing) : 0;
    animator->setFloat("walk", std::abs(horizontalmove));
    return;
  }
  // Below the limit the request falls to 0 at once; the gentle slowing down comes from the mover's
  // own smoothing.
  horizontalmove = push >= stick.leastRunTilt ? approach(runspeed, stick.runSmoothing) : 0;
  horizontalmove1 = push >= stick.leastWalkTilt && push <= stick.mostWalkTilt
                        ? approach(walkspeed, stick.walkSmoothing)
                        : 0;
  animator->setFloat("speed", std::abs(horizontalmove));
  animator->setFloat("walk", std::abs(horizontalmove1));
}

void Walker::showStrideDirection(std::string_view parameter, float move) {
  // Moving left while mirrored counts as forward: -40 times -1 is positive, so the parameter
  // becomes 1. Under a speed of 1 it keeps its last value.
  const float forward = move * object().scale().x;
  if (std::abs(move) >= 1) animator->setFloat(parameter, forward > 0 ? 1 : -1);
}

void Walker::step() {
  if (controller) {
    // The second move pulls against the first; his true speed is what the two settle to.
    controller->Move(horizontalmove * frameTime(), crouch, jump, run);
    controller->Move(horizontalmove1 * frameTime(), crouch, jump, walk);
    // Both signs must agree, the mover's ground check and the contact shadow, before he is shown
    // as in the air.
    animator->setBool("airborne", !controller->m_Grounded && !shadow->activeSelf());
    // Negated so that falling is positive: a vertical velocity of -6 is passed as 6.
    animator->setFloat("fallSpeed", -rb->velocity().y);
  }
  // Cleared after both moves have seen it, so one press counts for a single physics step.
  jump = false;
  gripWhenStanding();
}

/// His feet are smooth, so that the mover alone decides his speed. At rest they must hold him on a slope.
void Walker::gripWhenStanding() {
  const bool standing =
      horizontalmove == 0 && horizontalmove1 == 0 && std::abs(rb->velocity().x) < walking().creepSpeed;
  if (auto* legs = object().get<Capsule>()) legs->friction = standing ? walking().standingGrip : 0;
}

// Zeroes the speeds themselves, so the stick has no effect until something sets them again, as
// runandwalk does.
void Walker::stop() {
  runspeed = walkspeed = 0;
  animator->setFloat("speed", 0);
  animator->setFloat("walk", 0);
  animator->setBool("stop", true);
  animator->play("Idle");
}

void Walker::leaveGround() {
  if (auto* cooldowns = find<cooldown_attack>()) cooldowns->jumpOFF();
  if (camerascript::Instance) camerascript::Instance->jumphighy();
  prefs().add(keys::jumps);
  // The flag asks the mover for its push in the next step; the force below is added right away,
  // and does not depend on the ground check.
  jump = true;
  rb->addForce({0, JumpForce});
  animator->setTrigger("jump");
}

// Crouching switches off the upper box, while the capsule that serves as his legs stays on.
void Walker::setUpright(bool upright) {
  if (auto* upperBody = object().get<Box>()) upperBody->setEnabled(upright);
}

void Walker::setAimWeight(float weight) { animator->setLayerWeight("Aim Layer", weight); }

// Shown again for as long as contact lasts, so when one of two touching shapes is left, the other
// brings the shadow back.
void Walker::collisionStay(Shape&) { shadow->show(); }
void Walker::collisionEnd(Shape&) { shadow->hide(); }

void Walker::getdown() {
  walkonenemy->hide();
  object().setLayer(layers::kEvade);
  // Starts the countdown after which endEvasion undoes the two lines above.
  Tagback(kEvadeSeconds);
}

Routine Walker::Tagback(float seconds) {
  co_await wait(seconds);
  endEvasion();
}

void Walker::endEvasion() {
  walkonenemy->show();
  object().setLayer(layers::kHero);
}

void Walker::Die() {
  // A second fatal hit must not count another death or end the game twice.
  if (isDead()) return;
  stop();
  prefs().add(keys::deaths);
  // Set before the game manager is called, so that isDead already answers true for whatever that
  // call sets off.
  object().setTag(tags::kDeadHero);
  setAimWeight(0);
  callFirst("gamemanager", "endgame");
  animator->setBool("death", true);
  dead->play();
}

// Together with RandomSoundness this is an endless loop: wait, choose a clip, wait again. One call
// starts it, and a second would run another loop beside it.
void Walker::CallAudio() {
  after(walking().deathCrySeconds, [this] { RandomSoundness(); });
}

void Walker::RandomSoundness() {
  // Only loads the clip. Die plays whichever one is in place at that moment.
  dead->clip = randomPick(deadsnd);
  CallAudio();
}

}  // namespace shabgard
