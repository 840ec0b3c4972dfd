#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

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
/// The smoothed change of upward speed, in units a second squared, above which the target flies: gravity
/// pulls at about 30.
constexpr float kFlightPull = 8;
constexpr float kLargestPull = 60;
constexpr float kPullSeconds = 0.08f;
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
    lead_ = leadVelocity_ = climb_ = fallingPull_ = 0;
  } else if (elapsed > 0) {
    watchFlight(seen, elapsed);
    const float lead = std::clamp((seen.x - lastSeen_.x) / elapsed * lookahead, -kLongestLead, kLongestLead);
    lead_ = smoothDamp(lead_, lead, leadVelocity_, kLeadSeconds, elapsed);
    const Vec2 wanted = heldNear(at, seen, seen + offset + Vec2{lead_, 0});
    at = {smoothDamp(at.x, wanted.x, velocity_.x, damping.x, elapsed),
          smoothDamp(at.y, wanted.y, velocity_.y, damping.y, elapsed)};
    at = keptNear(at, wanted, kLongestLag);
    // Nor does the catching up let his feet leave that room: when he falls fast, the view falls with him.
    const auto [lowest, highest] = footRoom(seen, wanted);
    if (at.y < lowest || at.y > highest) {
      at.y = std::clamp(at.y, lowest, highest);
      velocity_.y = climb_;
    }
  }
  object().setPosition({std::max(min.x, std::min(at.x, max.x)), std::max(min.y, std::min(at.y, max.y))});
  tracking_ = true;
  lastSeen_ = seen;
}

void FollowCamera::watchFlight(Vec2 seen, float elapsed) {
  // Between physics steps the motion is drawn in straight pieces, so one frame's change of speed says little;
  // smoothed, it is the pull of gravity while he flies and nothing while he stands, walks a slope or rides.
  const float climb = (seen.y - lastSeen_.y) / elapsed;
  const float pull = std::clamp((climb - climb_) / elapsed, -kLargestPull, kLargestPull);
  fallingPull_ += (pull - fallingPull_) * std::min(1.f, elapsed / kPullSeconds);
  climb_ = climb;
  const bool flying = std::abs(fallingPull_) > kFlightPull;
  heldZone_ = flying ? Vec2{std::max(heldZone_.x, deadZone.x), std::max(heldZone_.y, deadZone.y)} : deadZone;
}

float FollowCamera::viewHeight() const {
  const Camera* eye = mainCamera();
  const float seen = eye && eye->guided ? std::min(distance, eye->distance) : distance;
  return kBaseViewHeight * seen / kBaseDistance;
}

Vec2 FollowCamera::view() const {
  const Vec2 screenSize = screen().size();
  return {viewHeight() * screenSize.x / std::max(screenSize.y, 1.f), viewHeight()};
}

std::pair<float, float> FollowCamera::footRoom(Vec2 seen, Vec2 rest) const {
  const float height = viewHeight();
  const float lowest = seen.y - height / 2 + headroom * height;
  const float highest = seen.y + height / 2 - floorLine * height;
  if (lowest > highest) return {rest.y, rest.y};
  return {std::min(lowest, rest.y), std::max(highest, rest.y)};
}

Vec2 FollowCamera::heldNear(Vec2 at, Vec2 seen, Vec2 rest) const {
  // A share of 2 is the whole view, so half the box is a quarter of the view for each unit of share.
  const Vec2 reach = Vec2{std::clamp(heldZone_.x, 0.f, 2.f), std::clamp(heldZone_.y, 0.f, 2.f)} * view() / 4;
  Vec2 held = keptNear(at, rest, reach);
  const auto [lowest, highest] = footRoom(seen, rest);
  held.y = std::clamp(held.y, lowest, highest);
  return held;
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
