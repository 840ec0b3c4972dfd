/*
 * Carries out cues on sounds, animators, cameras and scenes. Most are single calls made from
 * outside, but `Active_Loop` runs a routine of its own and `Respawn` polls the keys in every
 * frame.
 */
#include "world/behaviours/cues.h"

#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"

namespace shabgard {

void playsound::Play() { playmeee->play(); }

void animator_trigger_this::trigger(const std::string& name) {
  if (planimation) {
    // Looked up at every call, and `THISAN` is overwritten, so a later `animatoroff` acts on the
    // hero's animator. With no hero, no trigger is set.
    pl = findByTag(tags::kHero);
    if (!pl) return;
    THISAN = pl->get<Animator>();
  }
  THISAN->setTrigger(name);
}

void animator_trigger_this::animatoroff() { THISAN->setEnabled(false); }

void Active_Loop::start() {
  if (!onlyactive) Onstart();
}

Routine Active_Loop::Onstart() {
  const Ref<Animator> animator = object().get<Animator>();
  while (true) {
    // The wait comes first: with `a` at 3 and the object hidden, it is shown at 3 s and told to
    // fade out at 6 s.
    co_await wait(a);
    const bool shown = Active_This->active();
    animator->setTrigger(shown ? an_trigger : an_trigger2);
    if (!shown) Active_This->show();
  }
}

void Active_Loop::Deactive() {
  // Clears a fade-out trigger not yet used, which could otherwise start a fade-out after the next
  // showing.
  if (auto* animator = object().get<Animator>()) animator->resetTrigger(an_trigger);
  Active_This->hide();
}

void cam_priority::changepriority() {
  auto* camera = object().get<Camera>();
  // 0 becomes 1 and 1 becomes 0; a camera at another depth is left alone.
  if (camera && (camera->depth == 0 || camera->depth == 1)) camera->depth = 1 - camera->depth;
}

void Respawn::update() {
  if (input().keyPressed(Key::R)) scenes().reload();
  if (input().keyPressed(Key::F1)) scenes().load(0);
  if (input().keyPressed(Key::F2)) scenes().load(1);
}

}  // namespace shabgard
