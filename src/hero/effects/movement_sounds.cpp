/*
 * Chooses the hero's movement sound each frame from his speed and animation state, and lets a
 * second component replace clips and volume on him. Run, walk and jump exclude one another,
 * because starting one first stops all three. The second component finds the hero by tag on each
 * call and changes nothing if he lacks the component it wants.
 */
#include "hero/effects/movement_sounds.h"

#include "hero/controller/walker.h"
#include "hero/melee/melee.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"

namespace shabgard {
namespace {

constexpr float kLeastAudibleMove = 25;
constexpr int kShotgunReloadTrack = 2;

}  // namespace

void WalkandRunSND::update() {
  const auto* hero = object().get<Walker>();
  if (!hero) return;
  // While the run sound plays, this test fails and the walk and jump branches are still tried. A
  // fast move outside both run states enters here, plays nothing and skips them.
  if (std::abs(hero->horizontalmove) > kLeastAudibleMove && !runsnd->playing()) {
    if (animator->inState("Run") || animator->inState("Run Holding Rifle")) playAlone(runsnd);
  } else if (std::abs(hero->horizontalmove1) > kLeastAudibleMove && !walksnd->playing()) {
    if (animator->inState("Walk") || animator->inState("Walk Holding Rifle")) playAlone(walksnd);
  } else if (animator->inState("Jump") && !jumpsnd->playing()) {
    playAlone(jumpsnd);
  }
}

void WalkandRunSND::playAlone(const Ref<Sound>& sound) {
  stop();
  sound->play();
}

void WalkandRunSND::stop() {
  runsnd->stop();
  walksnd->stop();
  jumpsnd->stop();
}

void WalkandRunSND::shieldsound() {
  if (!shieldsnd->playing()) shieldsnd->play();
}

void WalkandRunSND::ATTACKHOLDSOUND(int track) {
  // A track number outside the list is ignored.
  if (attackholdtrack.has(track)) attackholdsnd->playClip(attackholdtrack[track]);
}

void WalkandRunSND::ShotyReloadSND() { ATTACKHOLDSOUND(kShotgunReloadTrack); }

// The result is dereferenced, so an object with the hero's tag must exist whenever an event calls
// in.
Object& CLIPCHANGE::hero() {
  player = findByTag(tags::kHero);
  return *player;
}

void CLIPCHANGE::enablesnd() {
  if (auto* melee = hero().get<playercombat>()) melee->enobsnd = true;
}

void CLIPCHANGE::clipchng() {
  if (auto* melee = hero().get<playercombat>()) melee->hitmetal->clip = a;
}

void CLIPCHANGE::clipchngwalkandrun() {
  const auto* sounds = hero().get<WalkandRunSND>();
  if (!sounds) return;
  for (const Ref<Sound>& steps : {sounds->walksnd, sounds->runsnd}) {
    steps->clip = walkandrunsnd;
    steps->volume = volumewalkandrun;
  }
}

}  // namespace shabgard
