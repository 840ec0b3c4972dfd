/*
 * Frames the hero through follow cameras. Each camerascript finds its FollowCamera in wake; start
 * then records the resting distance and makes the script the Instance that the free shakeCamera
 * reaches. While it runs, update keeps the camera on the hero and counts down a shake, and the
 * zoom routines change the distance and alter it again after a wait. The camswitcher hands the
 * current priority from camera to camera, and between the first two it also swaps which script is
 * enabled.
 */
#include "hero/camera/camera_script.h"

#include "keys/tags.h"
#include "platform/clock/game_time.h"
#include "platform/content/table.h"
#include "platform/render/camera.h"

namespace shabgard {
namespace {

constexpr int kCurrentPriority = 1;

/// How the view answers his moves, from the group `camera` of `tables/hero/tuning.yaml`.
struct Framing {
  float drawBack, drawBackSeconds;          ///< How far a crouch draws the view back, and for how long.
  float powerZoomReturn, powerZoomSeconds;  ///< After a power's zoom.
  float jumpDeadZone, jumpDeadZoneSeconds;  ///< The height that a jump may rise before the view follows.
  EXPOSE(drawBack, drawBackSeconds, powerZoomReturn, powerZoomSeconds, jumpDeadZone, jumpDeadZoneSeconds)
};

const Framing& framing() {
  static const auto kFraming = tuning<Framing>("hero/tuning", "camera");
  return kFraming;
}

bool isCurrent(const Ref<FollowCamera>& camera) { return camera->priority == kCurrentPriority; }

void passPriority(const Ref<FollowCamera>& from, const Ref<FollowCamera>& to) {
  from->priority = 0;
  to->priority = kCurrentPriority;
}

}  // namespace

void shakeCamera(float intensity, float seconds) {
  if (camerascript::Instance) camerascript::Instance->shakeCamera(intensity, seconds);
}

void camerascript::wake() { camera_ = object().getInChildren<FollowCamera>(); }

void camerascript::start() {
  instancer();
  currentzoom = camera_->distance;
}

void camerascript::update() {
  object().setTag(isCurrent(camera_) ? "cam" : kUntagged);
  if (!player) player = findByTag(tags::kHero);
  camera_->target = player;
  camera_->lookahead = lookahead;

  if (shakeTimer <= 0) return;
  shakeTimer -= frameTime();
  // The noise is cleared just once, on the frame in which the timer runs out; later frames leave
  // at the check above.
  if (shakeTimer <= 0) camera_->noise = 0;
}

void camerascript::shakeCamera(float intensity, float seconds) {
  camera_->noise = startingIntensity = intensity;
  shakeTimer = shakeTimerTotal = seconds;
}

void camerascript::doublejump() {
  if (a != 0) return;
  a = 1;
  drawBack();
  crouchoutcam();
}

void camerascript::crouchcam() {
  if (b != 0) return;
  b = 1;
  drawBack();
}

Routine camerascript::crouchoutcam() {
  co_await wait(framing().drawBackSeconds);
  // The power zooms still running are added because currentzoom leaves them out. From 10, a draw
  // back of 2 and then a power zoom of 3 make 15, and this returns to 13.
  camera_->distance = currentzoom + powerZoom_;
  drawnBack_ = false;
  a = b = 0;
}

Routine camerascript::jumphighy() {
  camera_->deadZone.y = framing().jumpDeadZone;
  co_await wait(framing().jumpDeadZoneSeconds);
  camera_->deadZone.y = 0;
  a = 0;
}

void camerascript::zoomer(float change) {
  zoomBy(change);
  if (drawnBack_) currentzoom += change;  // The return must not undo it.
}

Routine camerascript::zoomerback(float change) {
  // This must come before powerZoom_ grows, since zoomBy subtracts powerZoom_ from a distance that
  // does not hold this change yet.
  zoomBy(change);
  powerZoom_ += change;
  co_await wait(framing().powerZoomSeconds);
  powerZoom_ -= change;
  camera_->distance += framing().powerZoomReturn;
  a = 0;
}

void camerascript::drawBack() {
  zoomBy(framing().drawBack);
  drawnBack_ = true;
}

void camerascript::zoomBy(float change) {
  // While the view is drawn back the old value stays, or a second draw back would take the widened
  // distance for the one to return to.
  if (!drawnBack_) currentzoom = camera_->distance - powerZoom_;
  zoomlevel = camera_->distance += change;
}

void camswitcher::handOver(const Ref<FollowCamera>& from, const Ref<FollowCamera>& to) {
  if (isCurrent(to)) return;
  if (isCurrent(from)) {
    passPriority(from, to);
    if (auto* script = from->object().get<camerascript>()) script->setEnabled(false);
    if (auto* script = to->object().get<camerascript>()) {
      script->setEnabled(true);
      // Without this the free shakeCamera would go on shaking the camera just left.
      script->instancer();
    }
  } else if (isCurrent(cam2)) {
    passPriority(cam2, to);
  }
}

void camswitcher::switchtocam2() {
  if (isCurrent(cam1)) {
    passPriority(cam1, cam2);
  } else if (isCurrent(cam0)) {
    passPriority(cam0, cam2);
  }
}

}  // namespace shabgard
