/*
 * Runs a countdown while the detector light rests on a spirit, and banishes it at the end.
 * `OnEnemy` starts the count and `StopCollect` cancels it, so time under the light does not add up
 * over several visits.
 */
#include "world/enemies/special/spirit.h"

#include "hero/camera/camera_script.h"
#include "keys/world.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void evil_en::OnEnemy() {
  inside = true;
  sound->play();
  an->setTrigger("gij_effect");
  banish();
}

void evil_en::StopCollect() {
  inside = false;
  // A trigger not yet used up would otherwise play the effect after the light has gone.
  an->resetTrigger("gij_effect");
  an->setTrigger("idle");
  stopRoutines();
}

Routine evil_en::banish() {
  co_await wait(timetodestroy);
  if (!inside) co_return;
  an->setBool("isdead", true);
  prefs().add(keys::spiritsBanished);
  // During the fade it can no longer be found by its tag.
  object().setTag(kUntagged);
  shakeCamera(2, 0.3f);
  base_en->destroy(kFadeSeconds);
}

}  // namespace shabgard
