#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class FollowCamera;

/// Keeps the follow camera of its object on the hero, shakes it, and draws it back for a while when he
/// jumps twice or crouches. However those zooms overlap, it ends where it was before the first.
class camerascript : public Component {
 public:
  /// The one that started last, or that a switch chose.
  static inline Ref<camerascript> Instance;

  Ref<Object> player;
  float lookahead = 0;  ///< Seconds of the hero's motion that the camera runs ahead.
  float shakeTimer = 0, shakeTimerTotal = 0, startingIntensity = 0;
  float currentzoom = 0;  ///< The distance to return to.
  float zoomlevel = 0;    ///< The distance of the last zoom.
  int a = 0, b = 0;       ///< 1 while a double jump's zoom, and a crouch's, bars another.

  /// Replaces any running shake.
  void shakeCamera(float intensity, float seconds);
  void doublejump();
  void crouchcam();
  Routine crouchoutcam();
  /// Lets the hero rise for a while without the camera following.
  Routine jumphighy();
  /// Changes the distance for good.
  void zoomer(float change);
  /// Changes the distance, and draws back a fixed way later.
  Routine zoomerback(float change);
  void instancer() { Instance = this; }

  void wake() override;
  void start() override;
  void update() override;

  EXPOSE(player, lookahead, shakeTimer, shakeTimerTotal, startingIntensity, currentzoom, zoomlevel, a, b,
         shakeCamera, doublejump, crouchcam, crouchoutcam, jumphighy, zoomer, zoomerback, instancer)

 private:
  void zoomBy(float change);
  void drawBack();

  Ref<FollowCamera> camera_;
  bool drawnBack_ = false;
  float powerZoom_ = 0;  ///< What running `zoomerback`s have added to the distance.
};

/// Shakes the current camera, if there is one.
void shakeCamera(float intensity, float seconds);

/// Moves the view among three follow cameras. The first two follow the hero.
class camswitcher : public Component {
 public:
  Ref<FollowCamera> cam0, cam1, cam2;

  void switchtocam0() { handOver(cam1, cam0); }
  void switchtocam1() { handOver(cam0, cam1); }
  void switchtocam2();

  EXPOSE(cam0, cam1, cam2, switchtocam0, switchtocam1, switchtocam2)

 private:
  void handOver(const Ref<FollowCamera>& from, const Ref<FollowCamera>& to);
};

}  // namespace shabgard
