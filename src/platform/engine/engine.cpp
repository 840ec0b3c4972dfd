#include "platform/engine/engine.h"

#include <chrono>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/clock/wall_clock.h"
#include "platform/content/files.h"
#include "platform/net/web.h"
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
  Preferences preferences{options.savePath};
  Scheduler routines;
  Audio audio{options.simulated ? nullptr : openSoundDevice()};
  Web web{{options.serverUrl, options.certificateFile,
           options.savePath.empty() ? "" : options.savePath + ".cookies", options.simulated}};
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
    the.world.step();
  }

  // The game's own frame.
  the.world.update();
  the.routines.resumeDue();
  advanceAnimators();
  the.world.lateUpdate();

  // What follows from it.
  the.audio.advance(the.time.realFrameTime(), std::nullopt);

  // The frame's end.
  the.world.endFrame();
  switchScene();
  the.preferences.endFrame();
}

void Engine::switchScene() {
  Facilities& the = *facilities_;
  if (!the.scenes.switchIfReady()) return;
  the.world.startPending();
}

void Engine::run() {
  using Clock = std::chrono::steady_clock;
  Facilities& the = *facilities_;
  for (Clock::time_point last = Clock::now(); !the.scenes.quitting();) {
    const Clock::time_point now = Clock::now();
    frame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
}

}  // namespace shabgard
