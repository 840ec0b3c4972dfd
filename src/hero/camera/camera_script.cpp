#include "hero/camera/camera_script.h"

#include "keys/tags.h"
#include "platform/clock/game_time.h"
#include "platform/render/camera.h"

namespace shabgard {
namespace {

constexpr int kCurrentPriority = 1;

constexpr float kDrawBack = 3;
constexpr float kDrawBackSeconds = 1.5f;
constexpr float kPowerZoomReturn = 5;
constexpr float kPowerZoomSeconds = 4;

constexpr float kJumpDeadZone = 2;  ///< The whole view: the framing's floor line and headroom bound it.
constexpr float kJumpDeadZoneSeconds = 2;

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
  co_await wait(kDrawBackSeconds);
  camera_->distance = currentzoom + powerZoom_;
  drawnBack_ = false;
  a = b = 0;
}

Routine camerascript::jumphighy() {
  camera_->deadZone.y = kJumpDeadZone;
  co_await wait(kJumpDeadZoneSeconds);
  camera_->deadZone.y = 0;
  a = 0;
}

void camerascript::zoomer(float change) {
  zoomBy(change);
  if (drawnBack_) currentzoom += change;  // The return must not undo it.
}

Routine camerascript::zoomerback(float change) {
  zoomBy(change);
  powerZoom_ += change;
  co_await wait(kPowerZoomSeconds);
  powerZoom_ -= change;
  camera_->distance += kPowerZoomReturn;
  a = 0;
}

void camerascript::drawBack() {
  zoomBy(kDrawBack);
  drawnBack_ = true;
}

void camerascript::zoomBy(float change) {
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
