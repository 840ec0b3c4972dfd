/*
 * Turns the camera's move since the last frame into an opposite shift, which each kind of layer
 * scales in its own way. CameraParallax has the layers found once in `start`, then passes the
 * shift to `moveLayers` in each `lateUpdate`. FollowTargetOnX works apart and copies its target's
 * x.
 */
#include "world/scenery/parallax.h"

#include "platform/clock/game_time.h"
#include "platform/render/camera.h"

namespace shabgard {
namespace {

constexpr float kVerticalShare = 0.5f;

List<float> depthsOf(const List<Ref<Object>>& layers) {
  List<float> depths;
  for (const Ref<Object>& layer : layers) depths.push_back(-layer->z());
  return depths;
}

}  // namespace

void CameraParallax::start() {
  if (Camera* camera = mainCamera()) cam = camera->object();
  previousCamPos = cam->position();
  findLayers();
}

void CameraParallax::lateUpdate() {
  if (!cam) return;
  moveLayers((previousCamPos - cam->position()) * clamp01(smoothing * frameTime()));
  previousCamPos = cam->position();
}

void Parallax_System::findLayers() {
  for (const std::string& tag : tags) {
    for (Object* layer : allByTag(tag)) parallaxObjects.emplace_back(layer);
  }
  depthOfParallaxObjects = depthsOf(parallaxObjects);
}

void Parallax_System::moveLayers(Vec2 shift) {
  for (int i = 0; i < parallaxObjects.count(); ++i) {
    // At the full share, a camera move of 2 sideways gives a shift of -2; a `z` of 1 is stored as
    // -1, so the layer moves 2 as well.
    parallaxObjects[i]->moveBy(shift * Vec2{1, kVerticalShare} * depthOfParallaxObjects[i]);
  }
}

void BackgroundParallax::moveLayers(Vec2 shift) {
  for (int i = 0; i < backgrounds.count(); ++i) {
    backgrounds[i]->moveBy({shift.x * parallaxScale * (i * parallaxReductionFactor + 1), 0});
  }
}

void Parallaxing::findLayers() { parallaxScales = depthsOf(backgrounds); }

void Parallaxing::moveLayers(Vec2 shift) {
  for (int i = 0; i < backgrounds.count(); ++i) backgrounds[i]->moveBy({shift.x * parallaxScales[i], 0});
}

void FollowTargetOnX::lateUpdate() {
  if (target) object().setPosition({target->position().x, object().position().y});
}

}  // namespace shabgard
