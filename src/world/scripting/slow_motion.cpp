/*
 * Drops the time scale on request and lets update raise it again, with the physics step kept in
 * proportion.
 */
#include "world/scripting/slow_motion.h"

#include "platform/clock/game_time.h"

namespace shabgard {
namespace {

bool paused() { return gameTime().scale <= 0; }

}  // namespace

void time_slow::DoslowMotion() {
  if (!paused() && slowdownfactor > 0) setPace(slowdownfactor);
}

void time_slow::update() {
  // Real time keeps the climb even: over 2 seconds, a frame of 0.02 adds 0.01.
  if (!paused()) setPace(clamp01(gameTime().scale + gameTime().realFrameTime() / slowdownlenght));
}

void time_slow::destroyed() {
  if (slowed_) setPace(1);
}

void time_slow::setPace(float scale) {
  gameTime().scale = scale;
  gameTime().stepTime = scale * GameTime::kNormalStep;
  slowed_ = scale < 1;
}

}  // namespace shabgard
