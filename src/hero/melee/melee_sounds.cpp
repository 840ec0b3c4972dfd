// The sounds of the hero's sword, changed every few seconds so that a fight does not repeat itself.

#include "armoury/equipped_weapon.h"
#include "hero/melee/melee.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/core/entry_at.h"

namespace shabgard {
namespace {

/// Entries of a list of clips, from `first` up to but not including `end`.
struct ClipRange {
  int first, end;

  const Clip& pick(const List<Clip>& clips) const { return clips[randomInt(first, end)]; }
};

constexpr ClipRange kCyborgHits{0, 2}, kFuryHits{2, 4}, kFleshHits{4, 8};

constexpr ClipRange kClubs{0, 7}, kBlades{7, 16}, kHeavyArms{16, 24};
/// The swing sounds of each kind of sword, by `SwingSounds`.
constexpr ClipRange kSwingSounds[] = {kClubs, kBlades, kHeavyArms};

constexpr float kSwingSoundSeconds = 2, kVoiceSeconds = 3;
constexpr float kHitVolume = 0.5f;

}  // namespace

void playercombat::startSoundRotation() {
  after(kVoiceSeconds, [this] { RandomSoundness2(); });
  after(kVoiceSeconds, [this] { RandomSoundness1(); });
  after(kSwingSoundSeconds, [this] { RandomSoundness(); });
}

void playercombat::RandomSoundness() {
  const SwordStats* sword = swordStats(prefs().get(keys::sword));
  const ClipRange* swings = Verazuz ? &kClubs
                            : sword ? &kSwingSounds[static_cast<int>(sword->swings)]
                                    : nullptr;
  if (swings) nothit->clip = swings->pick(nothitsnd);
  nothitkick->clip = randomPick(nothitkicksnd);
  after(kSwingSoundSeconds, [this] { RandomSoundness(); });
}

void playercombat::RandomSoundness1() {
  hit->volume = kHitVolume;
  after(kVoiceSeconds, [this] { RandomSoundness1(); });
}

void playercombat::RandomSoundness2() {
  yell->clip = randomPick(oursnd);
  after(kVoiceSeconds, [this] { RandomSoundness2(); });
}

void playercombat::playHitSound(bool onCyborg) {
  const ClipRange hits = SW6HITSND ? kFuryHits : onCyborg ? kCyborgHits : kFleshHits;
  hit->playClip(hits.pick(allhitsnd));
}

}  // namespace shabgard
