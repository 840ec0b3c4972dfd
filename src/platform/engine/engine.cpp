#include "platform/engine/engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/clock/wall_clock.h"
#include "platform/content/files.h"
#include "platform/input/system_events.h"
#include "platform/net/web.h"
#include "platform/physics/simulation/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/loading/prototypes.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {

/// In the order of their making. The objects come last, so that they go while all else still works.
struct Engine::Facilities {
  explicit Facilities(const EngineOptions& options) : options(options) {}

  const EngineOptions options;
  GameTime time;
  WallClock clock{options.simulated};
  GameRandom random{options.seed};
  Screen screen{options.width, options.height};
  std::unique_ptr<Window> window = options.simulated ? nullptr : std::make_unique<Window>();
  Preferences preferences{options.savePath};
  Scheduler routines;
  Audio audio{options.simulated ? nullptr : openSoundDevice()};
  Web web{{options.serverUrl, options.certificateFile,
           options.savePath.empty() ? "" : options.savePath + ".cookies", options.simulated}};
  Materials materials;
  Physics physics;
  PlayerInput input;
  Touches touches{{static_cast<float>(options.width), static_cast<float>(options.height)}};

  Prototypes prototypes;
  Scenes scenes{options.simulated};
  World world;
};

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

void Engine::run() {
  using Clock = std::chrono::steady_clock;
  Facilities& the = *facilities_;
  Window& window = *the.window;
  Clock::time_point last = Clock::now(), due = last;
  while (!the.scenes.quitting()) {
    const Window::News news = window.poll(
        [&](const SDL_Event& event) { passToInput(event, the.screen.size(), the.screen.size()); });
    if (news.quit) break;
    if (news.leftForeground) the.preferences.flush();
    the.touches.setScreenSize(the.screen.size());

    const Clock::time_point now = Clock::now();
    frame(std::chrono::duration<double>(now - last).count());
    last = now;
    followTextFocus();
    window.present();

    // The display's refresh may pace the loop already; this holds it to the target where it does not.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(the.time.targetFrameRate, 1);
    due = std::max(due + period, Clock::now() - period);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace shabgard
