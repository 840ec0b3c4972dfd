#include "platform/engine/engine.h"

#include "platform/animation/animator.h"
#include "platform/content/files.h"
#include "platform/engine/facilities.h"
#include "platform/render/camera.h"

namespace shabgard {

Engine::Engine(const EngineOptions& options) {
  setContentFolders(options.contentFolders);
  facilities_ = std::make_unique<Facilities>(options);
}

Engine::~Engine() = default;

void Engine::frame(double seconds) {
  Facilities& the = *facilities_;
  the.time.beginFrame(seconds);
  the.routines.beginFrame();
  the.world.startPending();

  // What came from outside.
  the.web.beginFrame();
  the.input.takeEvents();
  the.touches.deliver();
  the.input.latchButtons();

  // The fixed steps.
  while (the.time.nextStep()) {
    the.physics.settle();
    the.world.step();
    the.physics.step(the.time.stepTime);
  }
  the.physics.interpolate(the.time.stepFraction());

  // The game's own frame.
  the.world.update();
  the.routines.resumeDue();
  advanceAnimators();
  moveCameras();
  the.world.lateUpdate();

  // What follows from it.
  const Camera* camera = mainCamera();
  the.audio.advance(the.time.realFrameTime(), camera ? std::optional(camera->eye()) : std::nullopt);

  // The frame's end.
  the.world.endFrame();
  switchScene();
  the.preferences.endFrame();
}

void Engine::switchScene() {
  Facilities& the = *facilities_;
  if (!the.scenes.switchIfReady()) return;
  // A scene begins at the usual pace, whatever pause or slowing the one before was left in.
  the.time.scale = 1;
  the.time.stepTime = GameTime::kNormalStep;
  the.screen.sceneChanged(the.scenes.currentName());
  the.world.startPending();
  moveCameras();
  the.audio.sceneChanged();
}

}  // namespace shabgard
