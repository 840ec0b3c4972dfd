#pragma once

// The engine's facilities, for the files that run its frames on one kind of system or another.

#include "platform/audio/audio.h"
#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/clock/wall_clock.h"
#include "platform/content/read_ahead.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/net/web.h"
#include "platform/physics/simulation/physics.h"
#include "platform/render/material.h"
#include "platform/render/picture.h"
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

  ReadAhead readAhead{Picture::readAhead};  // made before the loads that it serves, and ended after them
  Prototypes prototypes;
  Scenes scenes{options.simulated};
  World world;
};

}  // namespace shabgard
