/*
 * Spawns copies of effect templates at points on and around the hero. Each block or parry looks up
 * its tagged shield again, and the spawn falls back to a fixed point when there is none. The
 * breath is a loop that begins at start, and only if its flag is set by then.
 */
#include "hero/effects/hero_effects.h"

#include "keys/tags.h"
#include "platform/audio/sound.h"

namespace shabgard {
namespace {

constexpr float kLandingVolume = 0.35f;
constexpr float kBreathIn = 0.5f, kBreathOut = 2;

}  // namespace

void effectonland::start() {
  if (mouth_effectshower) breathe();
}

void effectonland::Show() {
  efsound->volume = kLandingVolume;
  efsound->playClip(efclip[0]);
  effect_landing.spawn(object().position());
}

void effectonland::Shield() {
  shield = findByTag(tags::kShield);
  spawnFacing(effect_shield, shield, shieldef_inst);
}

void effectonland::ShieldP() {
  shieldparry = findByTag(tags::kParryingShield);
  spawnFacing(effect_shieldParry, shieldparry, shieldef_inst);
}

// The first breath comes after 0.5 seconds, and each later one 2 + 0.5 = 2.5 seconds after the
// last.
Routine effectonland::breathe() {
  for (;;) {
    co_await wait(kBreathIn);
    spawnFacing(effect_mouth, moutheffect, mouthef_inst);
    co_await wait(kBreathOut);
  }
}

void effectonland::spawnFacing(const Template& effect, const Ref<Object>& place,
                               const Ref<Object>& otherwise) {
  const Ref<Object> copy = effect.spawnAt(place ? place : otherwise);
  // A negative x scale means that he is turned round; the factor -1 mirrors the copy and keeps its
  // size.
  if (object().scale().x < 0) copy->setScale(copy->scale() * Vec2{-1, 1});
}

}  // namespace shabgard
