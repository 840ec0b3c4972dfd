/*
 * Keeps a running total of play time in the preferences, read once at start and written back every
 * frame, and shows overlays when asked.
 */
#include "hero/effects/overlays.h"

#include "keys/hero.h"
#include "platform/audio/sound.h"
#include "platform/clock/game_time.h"
#include "platform/store/preferences.h"

namespace shabgard {

void timecounter::start() { playedTime = prefs().get(keys::playTime); }

void timecounter::update() {
  playedTime += frameTime();
  prefs().set(keys::playTime, playedTime);
}

void timecounter::blockui() {
  block->show();
  shieldsnd->play();
}

void mudshower::activatehack() {
  for (const Ref<Object>& overlay : hackobject) overlay->show();
}

}  // namespace shabgard
