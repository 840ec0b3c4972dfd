#include "hero/stealth/stealth_hero.h"

#include "hero/shots/bullet.h"
#include "keys/hero.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/input/input.h"
#include "platform/scene/tagged.h"
#include "platform/store/preferences.h"
#include "platform/ui/joystick.h"

namespace shabgard {
namespace {

constexpr float kRunSpeed = 220;
constexpr float kWalkSpeed = 75;
constexpr float kBusySeconds = 0.6f;  ///< A mine, a shot or a throw holds him this long.
constexpr float kQuiet = 0.08f;       ///< The volume of his steps and jumps.
constexpr float kStepSpeed = 25;      ///< Slower than this, he makes no sound.

}  // namespace

makhfi_script::makhfi_script() {
  runspeed = kRunSpeed;
  walkspeed = kWalkSpeed;
}

void makhfi_script::start() {
  shadow->hide();
  CallAudio();
  runandwalk();
  joystick = tagged<Joystick>(tags::kMoveStick);
}

void makhfi_script::runandwalk() {
  if (isDead()) return;
  runspeed = kRunSpeed;
  walkspeed = kWalkSpeed;
  animator->setBool("stop", false);
}

void makhfi_script::update() {
  if (isCrouching()) {
    // Crouched, he stays where he is; he crawls only where a level gives him the buttons for it.
    horizontalmove = horizontalmove1 = 0;
  } else {
    showStrideDirection("walkspeed", horizontalmove1);
    steer();
  }
  if (isDead()) return;
  if (input().pressed("Jump") && !isCrouching() && !isGuarding()) {
    leaveGround();
    playSound(Jump, kQuiet);
  }
  if (input().pressed("Crouch")) toggleCrouch();
  if (input().pressed("MINE") && !isGuarding()) layMine();
  if (input().pressed("SHOOT") && !isGuarding()) aimShot();
  playSteps();
}

void makhfi_script::toggleCrouch() {
  if (isGuarding()) return;
  if (isCrouching()) {
    runandwalk();
    setUpright(true);
    animator->setTrigger("idle");
  } else {
    setUpright(false);
    stop();
    animator->resetTrigger("idle");  // a stand-up that was never played out must not undo this
    animator->setTrigger("crouch");
  }
}

void makhfi_script::layMine() {
  animator->setTrigger(isCrouching() ? "minecr" : "mine");
  holdStill();
  prefs().add(keys::minesDropped);
  mine.spawn(barrelmine->position(), barrelmine->angle());
}

void makhfi_script::aimShot() {
  animator->setTrigger(isCrouching() ? "shootcr" : "shoot");
  holdStill();
}

void makhfi_script::SHOOT() {
  launch(bulletsilence, barrelgun, bulletSpeed);
  playSound(Shot, 1);
}

void makhfi_script::SlowAfterFrag() { holdStill(); }

void makhfi_script::holdStill() {
  runspeed = walkspeed = 0;
  recover();
}

Routine makhfi_script::recover() {
  co_await wait(kBusySeconds);
  runandwalk();
}

void makhfi_script::playSound(Cue cue, float volume) {
  plsnd->volume = volume;
  plsnd->playClip(clpsnd[cue]);
}

void makhfi_script::playSteps() {
  const bool running = animator->inState("Run") || animator->inState("Run Holding Rifle");
  if (std::abs(horizontalmove) > kStepSpeed && running && !plsnd->playing()) playSound(Step, kQuiet);
}

}  // namespace shabgard
