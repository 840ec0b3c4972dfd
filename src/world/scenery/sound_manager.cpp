/*
 * Mutes a sound by the music setting, and moves its volume or pitch toward a target in steps that
 * share one clock.
 */
#include "world/scenery/sound_manager.h"

#include "keys/flow.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr float kPitchStepSeconds = 0.1f;
constexpr float kTotalTimeAtRest = 8000;

}  // namespace

void SoundManager::start() { firstvol = Sound->volume; }

void SoundManager::update() {
  if (!a) return;
  if (prefs().is(keys::music, keys::music.mark(false))) {
    Sound->volume = 0;
    // Marks the mute as made here, so the volume is restored once and later fades are left alone.
    b = true;
  } else if (b && prefs().isSet(keys::music)) {
    Sound->volume = firstvol;
    b = false;
  }
}

void SoundManager::lower_down_voice() { stepToward(Sound->volume, down); }
void SoundManager::upper_voice() { stepToward(Sound->volume, up); }

Routine SoundManager::pitchchange(float pitch) {
  pitchsnd = pitch;
  // The loop can end on exact equality, since the last step assigns the target itself.
  do {
    co_await wait(kPitchStepSeconds);
    stepToward(Sound->pitch, pitchsnd);
  } while (Sound->pitch != pitchsnd);
  totalTime = kTotalTimeAtRest;
  currentTime = 0;
}

void SoundManager::stepToward(float& value, float target) {
  currentTime += frameTime();
  // A `totalTime` of 0 jumps to the target and never divides.
  value = currentTime >= totalTime ? target : mix(value, target, currentTime / totalTime);
}

}  // namespace shabgard
