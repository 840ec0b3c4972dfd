#pragma once

#include <utility>

#include "platform/core/bounds.h"
#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The camera distance at which the view is `kBaseViewHeight` units high; the view grows in proportion.
inline constexpr float kBaseDistance = 30;
inline constexpr float kBaseViewHeight = 32;

/// A virtual camera: it frames a target, and the main camera goes where the one of the highest priority is.
/// It moves its own object, which must not lie below the target.
class FollowCamera : public Component {
 public:
  int priority = 0;
  Ref<Object> target;  ///< Without one it stays where it is.
  Vec2 offset{0, 7};   ///< From the target to the middle of the view.
  float distance = kBaseDistance;
  float lookahead = 0;  ///< Frames where the target will be in this many seconds, sideways.
  /// The box that the target moves in without being followed, as shares of the view: 0 follows at once, 2 is
  /// the whole view. While the target flies (rises or falls freely) the box stays as large as it has been
  /// since he left the ground, so that a jump is held until he stands again.
  Vec2 deadZone;
  /// Shares of the view's height that the target's origin keeps from its bottom edge (the controls lie there)
  /// and from its top, however large the dead zone.
  float floorLine = 0, headroom = 0;
  Vec2 damping{0.2f, 0.25f};  ///< Seconds to catch up.
  float noise = 0;            ///< The shake: 1 is a tremor, 5 a blast.
  /// The corners that the middle of the view stays between.
  Vec2 min{-1e6f, -1e6f};
  Vec2 max{1e6f, 1e6f};

  void follow(float elapsed);

  EXPOSE(priority, target, offset, distance, lookahead, deadZone, floorLine, headroom, damping, noise, min,
         max)

 private:
  /// The height of the world that it frames: while the view eases into a zoom, the smaller of the two.
  float viewHeight() const;
  /// The world that it frames, wide as the screen.
  Vec2 view() const;
  /// The heights between which the middle of the view keeps the target's feet above the floor line and below
  /// the headroom; never so narrow that it leaves out `rest`.
  std::pair<float, float> footRoom(Vec2 seen, Vec2 rest) const;
  /// Where the middle of the view may stay, for a target at `seen` whose resting frame is `rest`.
  Vec2 heldNear(Vec2 at, Vec2 seen, Vec2 rest) const;
  void watchFlight(Vec2 seen, float elapsed);

  bool tracking_ = false;
  Vec2 heldZone_;          ///< The dead zone kept since the target left the ground.
  float climb_ = 0;        ///< The target's upward speed, units a second.
  float fallingPull_ = 0;  ///< How fast that speed changes, smoothed: gravity in the air, 0 on the ground.
  Vec2 lastSeen_;
  Vec2 velocity_;
  float lead_ = 0;
  float leadVelocity_ = 0;
};

/// What the player looks through. It glides from one follow camera to the next, and eases into zooms.
class Camera : public Component {
 public:
  static constexpr Color kUsualBackground = Color::hex(0x14172e);

  int depth = 0;  ///< Of several, the one of the greatest depth is the main camera.
  bool guided =
      true;  ///< Goes where the follow cameras lead it; an unguided one keeps the place it was put at.
  float distance = kBaseDistance;
  Color background = kUsualBackground;

  /// Goes where `guide` is.
  void follow(FollowCamera& guide, float elapsed);
  /// The middle of the view, with the shake.
  Vec2 eye() const { return object().position() + shake_; }

  EXPOSE(depth, guided, distance, background)

 private:
  Ref<FollowCamera> guide_;
  Vec2 gap_;  ///< What is left of the way to a new guide.
  Vec2 gapVelocity_;
  float zoomVelocity_ = 0;
  Vec2 shake_;
};

/// None in a scene without a camera; such a scene is seen from the origin at the base distance.
Camera* mainCamera();
/// From the world to the pixels of a screen of that size, y up.
Affine worldToScreen(Vec2 screenSize);
/// The part of the world that is on the screen.
Bounds visibleWorld();

/// The frame loop's call: after everything has moved, and before `lateUpdate`.
void moveCameras();

}  // namespace shabgard
