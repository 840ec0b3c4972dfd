#pragma once

// Layers that slide against the camera to feel near or far. All three kinds move by a share of the camera's
// move, `smoothing` times the frame time; a `smoothing` of 1000 makes that the whole at any frame rate.

#include "platform/scene/component.h"

namespace shabgard {

/// What the kinds of parallax share: watching the camera move.
class CameraParallax : public Component {
 public:
  float smoothing = 1;
  Ref<Object> cam;
  Vec2 previousCamPos;

  void start() final;
  void lateUpdate() final;
  EXPOSE(smoothing, cam, previousCamPos)

 private:
  virtual void findLayers() {}
  /// `shift` is the smoothed opposite of the camera's move.
  virtual void moveLayers(Vec2 shift) = 0;
};

/// Moves every object that bears one of the layer tags by its `z`: 0 stays in the plane of play, 1 keeps up
/// with the camera, below 0 passes in front. Up and down it moves half as much.
class Parallax_System : public CameraParallax {
 public:
  List<std::string> tags{"BackGround", "GameGroundBack", "GameGroundFront", "ForeGround"};
  List<Ref<Object>> parallaxObjects;
  List<float> depthOfParallaxObjects;  ///< Minus the `z` of each.

  EXPOSE_DERIVED(CameraParallax, tags, parallaxObjects, depthOfParallaxObjects)

 private:
  void findLayers() override;
  void moveLayers(Vec2 shift) override;
};

/// Moves listed layers sideways, each by `parallaxReductionFactor` more than the one before.
class BackgroundParallax : public CameraParallax {
 public:
  List<Ref<Object>> backgrounds;
  float parallaxScale = 0;
  float parallaxReductionFactor = 0;

  BackgroundParallax() { smoothing = 0; }
  EXPOSE_DERIVED(CameraParallax, backgrounds, parallaxScale, parallaxReductionFactor)

 private:
  void moveLayers(Vec2 shift) override;
};

/// Moves listed layers sideways by their `z`.
class Parallaxing : public CameraParallax {
 public:
  List<Ref<Object>> backgrounds;
  List<float> parallaxScales;  ///< Minus the `z` of each.

  EXPOSE_DERIVED(CameraParallax, backgrounds, parallaxScales)

 private:
  void findLayers() override;
  void moveLayers(Vec2 shift) override;
};

/// Stays level with its target sideways, as weather does with the camera.
class FollowTargetOnX : public Component {
 public:
  Ref<Object> target;

  void lateUpdate() override;
  EXPOSE(target)
};

}  // namespace shabgard
