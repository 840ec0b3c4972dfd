/*
 * Starts and ends the playback of a `Sound` in `Audio`, calling `end` only while it plays, as that
 * requires.
 */
#include "platform/audio/sound.h"

#include "platform/audio/audio.h"

namespace shabgard {

void Sound::play() {
  if (!enabled() || !object().active()) return;
  // Ends the present playback first, so a `Sound` has at most one.
  disable();
  if (clip) Audio::current().start(*this);
}

void Sound::playClip(Clip next) {
  clip = next;
  play();
}

void Sound::stop() {
  if (playing_) Audio::current().end(*this, Audio::Ending::Cut);
}

void Sound::enable() {
  if (playOnEnable) play();
}

void Sound::disable() {
  if (playing_) Audio::current().end(*this, Audio::Ending::RingOut);
}

}  // namespace shabgard
