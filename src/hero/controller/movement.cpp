// The hero's jumps, crouch, dashes and lunges.

#include "hero/aim/aim_mode.h"
#include "hero/camera/camera_script.h"
#include "hero/controller/gun_sounds.h"
#include "hero/controller/hero_controller.h"
#include "hero/controls/action_cooldowns.h"
#include "hero/effects/hero_effects.h"
#include "hero/shield/shield_button.h"
#include "keys/stones.h"
#include "keys/hero.h"
#include "keys/layers.h"
#include "platform/animation/animator.h"
#include "platform/clock/random.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/lookup.h"
#include "rewards/challenges/challenge_holder.h"

namespace shabgard {
namespace {

constexpr float kDoubleJumpFactor = 2;
constexpr float kLongLunge = 400, kShortLunge = 250;
constexpr float kLungeSeconds = 0.25f;
constexpr float kDashShotSeconds = 2;
// One dash in this many sets off a blast, provided he wears the stone for it.
constexpr int kDashBlastOdds = 5;

// After a jump, the aiming pose waits and then fades back in.
constexpr float kAimReturnDelay = 1.35f;
constexpr float kAimFadeStep = 0.05f, kAimFadeInterval = 0.015f;

}  // namespace

void playermovement::move() {
  if (aimStickTurnsHero()) showStrideDirection("runspeed", horizontalmove);
  showStrideDirection("walkspeed", horizontalmove1);

  // LateCall sets jump1 some time after take-off, and the shadow shows while he touches something.
  // Both together mean he has landed; clearing jump1 first keeps the effect to one per jump.
  if (jump1 == 1 && shadow->activeSelf()) {
    jump1 = 0;
    if (auto* effects = find<effectonland>()) effects->Show();
  }

  steer();
  // The stick is read even when he is dead, but the buttons are not.
  if (isDead()) return;
  if (input().pressed("Jump")) groundJump();
  if (input().pressed("Jump2")) doubleJump();
  if (input().pressed("Crouch")) toggleCrouch();
}

void playermovement::groundJump() {
  // The aiming pose is dropped before the jump is known to be allowed, which is why the refusal
  // below must start its return as well.
  if (holdsGun()) setAimWeight(0);
  if (isCrouching() || isGuarding() || !shadow->activeSelf()) {
    LateCallan();  // Or he would go on holding his gun low.
    return;
  }
  jumpdouble->show();
  // Sets the jump flag and adds JumpForce; the mover adds its own push in the next physics step if
  // he is still grounded.
  leaveGround();
  LateCall();
  LateCallan();
}

void playermovement::doubleJump() {
  if (isCrouching() || isGuarding()) return;
  prefs().add(keys::doubleJumps);
  if (camerascript::Instance) camerascript::Instance->doublejump();
  // The jump flag stays unset here, so the mover adds nothing and the whole lift is this force,
  // twice JumpForce.
  rb->addForce({0, kDoubleJumpFactor * JumpForce});
  playClip(Verazuz ? GunSound::HerDoubleJump : GunSound::Pickup);
  if (auto* cooldowns = find<cooldown_attack>()) cooldowns->jumpOFF();
  animator->setTrigger("jump2");
}

/// Makes the landing sound due, once he is surely off the ground.
Routine playermovement::LateCall() {
  co_await wait(sec);
  jump1 = 1;
}

Routine playermovement::LateCallan() {
  co_await wait(kAimReturnDelay);
  LateCallanlooper();
}

Routine playermovement::LateCallanlooper() {
  // Fades from 0 in about twenty steps of 0.05, some 0.3 seconds in all. It gives up early if he
  // puts the gun away or dies, so the pose does not come back on empty hands or a body.
  for (float weight = 0; holdsGun() && !isDead() && animator->layerWeight("Aim Layer") < 1;
       weight += kAimFadeStep) {
    setAimWeight(weight);
    co_await wait(kAimFadeInterval);
  }
}

void playermovement::toggleCrouch() {
  if (isGuarding()) return;
  // True when he is crouching now, and so is about to stand up. It is read once, before the
  // animation changes, because isCrouching asks the animator.
  const bool standing = isCrouching();
  const Ref<camerascript>& camera = camerascript::Instance;
  setUpright(standing);
  animator->setBool("crouch", !standing);
  crouch_btn->setActive(!standing);  // He needs it to stand up; after that, a crouch zone shows it again.
  if (standing) {
    // Going down set both speeds to zero through stop(), so they are rebuilt here from the stored
    // stats and current bonuses.
    runandwalk();
    animator->setTrigger("idle");
    if (camera) camera->crouchoutcam();
  } else {
    stop();
    if (camera) camera->crouchcam();
  }
}

// Direction is 1 or -1. He stays on the evading layer until Tagback runs out and endEvasion puts
// him back.
void playermovement::dashToward(float direction) {
  object().setLayer(layers::kEvade);
  walkonenemy->hide();
  Tagback(kEvadeSeconds);
  Dash_Power();

  rb->addForce({direction * DashForce, 0});
  // Facing 1 with direction -1 plays the backward dodge. At a facing of 0 neither animation is
  // triggered, though the force still applies.
  if (facing() != 0) animator->setTrigger(facing() == direction ? "dodge" : "dodgeback");
  dasheffect.spawnAt(dashplace)->setScale({direction, 1});

  callFirst("levelsystem", "levelupdash");
  prefs().add(keys::dashes);
  prefs().add(keys::eventDashes);
  judgeDailyChallenges();
  // The stone is tested first, so without it no chance is drawn.
  if (wears(Stone::DashBlast) && oneIn(kDashBlastOdds)) explo();
}

Routine playermovement::Dash_Power() {
  dashmgs = true;
  co_await wait(kDashShotSeconds);
  dashmgs = false;
}

void playermovement::endEvasion() {
  if (!runmission) walkonenemy->show();
  // isGuarding reads this layer, so a shield still held when the dash ends must lead back to the
  // guarding layer, not the plain one.
  object().setLayer(shieldIsHeld() ? layers::kGuard : layers::kHero);
}

void playermovement::step() {
  // The ordinary move comes first, because shove then clears the velocity it has set.
  Walker::step();
  if (!knockback && !knockback2) return;
  // Repeats on each physics step until the flags clear after a quarter of a second. If both are
  // set, the long lunge wins.
  shove(knockback ? kLongLunge : kShortLunge);
  KNOCKBACKRESET();
}

/// In the coming physics step, this force alone moves him.
void playermovement::shove(float forwardForce) {
  if (facing() == 0) return;
  rb->addForce({facing() * forwardForce, 0});
  rb->setVelocity({});
}

Routine playermovement::KNOCKBACKRESET() {
  co_await wait(kLungeSeconds);
  knockback = knockback2 = false;
}

}  // namespace shabgard
