#include "platform/render/camera.h"

#include <algorithm>

#include "platform/clock/game_time.h"
#include "platform/core/smoothing.h"
#include "platform/render/screen.h"
#include "platform/render/waver.h"

namespace shabgard {
namespace {

/// A target that moves further than this in one frame has been put elsewhere, and the view cuts to it.
constexpr float kCutDistance = 20;
constexpr float kLongestLead = 8;
constexpr float kLeadSeconds = 0.5f;
/// However slow the damping, the view falls no further behind than this.
constexpr Vec2 kLongestLag{14, 6};
constexpr float kGlideSeconds = 0.5f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kShakeUnits = 0.1f;
constexpr Vec2 kShakeRate{13, 16};

/// `value`, brought to within `reach` of `centre`.
Vec2 keptNear(Vec2 value, Vec2 centre, Vec2 reach) {
  const auto keep = [](float number, float middle, float by) {
    return std::max(middle - by, std::min(number, middle + by));
  };
  return {keep(value.x, centre.x, reach.x), keep(value.y, centre.y, reach.y)};
}

/// The enabled `T` with the highest `rank`; the first of equals.
template <class T>
T* highest(int T::*rank) {
  T* best = nullptr;
  forEach<T>([&](T& candidate) {
    if (candidate.enabled() && (!best || candidate.*rank > best->*rank)) best = &candidate;
  });
  return best;
}

}  // namespace

void FollowCamera::follow(float elapsed) {
  if (!target) return;
  const Vec2 seen = target->position();
  Vec2 at = object().position();
  if (!tracking_ || (seen - lastSeen_).length() > kCutDistance) {
    at = seen + offset;
    velocity_ = {};
    lead_ = leadVelocity_ = 0;
  } else if (elapsed > 0) {
    const float lead = std::clamp((seen.x - lastSeen_.x) / elapsed * lookahead, -kLongestLead, kLongestLead);
    lead_ = smoothDamp(lead_, lead, leadVelocity_, kLeadSeconds, elapsed);
    const Vec2 wanted = keptNear(at, seen + offset + Vec2{lead_, 0}, deadZone / 2);
    at = {smoothDamp(at.x, wanted.x, velocity_.x, damping.x, elapsed),
          smoothDamp(at.y, wanted.y, velocity_.y, damping.y, elapsed)};
    at = keptNear(at, wanted, kLongestLag);
  }
  object().setPosition({std::max(min.x, std::min(at.x, max.x)), std::max(min.y, std::min(at.y, max.y))});
  tracking_ = true;
  lastSeen_ = seen;
}

void Camera::follow(FollowCamera& guide, float elapsed) {
  const Vec2 goal = guide.object().position();
  if (!guide_) distance = guide.distance;
  if (guide_ && guide_.get() != &guide) gap_ = object().position() - goal;
  guide_ = guide;

  if (elapsed > 0) {
    gap_ = smoothDamp(gap_, {}, gapVelocity_, kGlideSeconds, elapsed);
    distance = smoothDamp(distance, guide.distance, zoomVelocity_, kZoomSeconds, elapsed);
  }
  object().setPosition(goal + gap_);
  const double now = gameTime().now();
  shake_ = Vec2{waver(now * kShakeRate.x), waver(now * kShakeRate.y)} * (guide.noise * kShakeUnits);
}

Camera* mainCamera() { return highest(&Camera::depth); }

Affine worldToScreen(Vec2 screenSize) {
  const Camera* camera = mainCamera();
  const float distance = camera ? std::max(camera->distance, 1.f) : kBaseDistance;
  const float scale = screenSize.y / (kBaseViewHeight * distance / kBaseDistance);
  return Affine::of(screenSize / 2 - (camera ? camera->eye() : Vec2{}) * scale, 0, {scale, scale});
}

Bounds visibleWorld() {
  const Affine toWorld = worldToScreen(screen().size()).inverse();
  return {toWorld.point({}), toWorld.point(screen().size())};
}

void moveCameras() {
  forEach<FollowCamera>([](FollowCamera& camera) {
    if (camera.enabled()) camera.follow(frameTime());
  });
  Camera* camera = mainCamera();
  FollowCamera* guide = highest(&FollowCamera::priority);
  if (camera && camera->guided && guide) camera->follow(*guide, frameTime());
}

}  // namespace shabgard
