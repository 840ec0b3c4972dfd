// The frame loop in a browser: the page calls for each frame (requestAnimationFrame), the game never waits
// in a frame of its own. A hidden page gets no frames: the game, its clock and its sound stand still until
// it is shown again, and the save's writes are sent off as it goes. The browser's back gesture is the back key.
// The page's thread never waits for the save: its writes end in the page's own events.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/engine/facilities.h"
#include "platform/input/system_events.h"

namespace shabgard {
namespace {

using Clock = std::chrono::steady_clock;

/// What the loop keeps between the browser's calls.
struct Loop {
  std::function<void()> frame;
  Clock::time_point last = Clock::now();
  bool hidden = false;
  bool awake = false;  ///< Whether the page holds the screen awake.
  std::string scene;   ///< The one that the page was told of.
  bool backDown = false;  ///< The back key, pressed by a gesture in the frame before.
};

Loop loop;

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  loop.hidden = event->hidden;
  if (loop.hidden) {
    prefs().hurry();
    EM_ASM({ Module.shabgardPage.pauseSound(true); });
  } else {
    loop.last = Clock::now();  // the time away is no time in the game
    EM_ASM({ Module.shabgardPage.pauseSound(false); });
  }
  return EM_FALSE;
}

/// A gesture holds the back key for one frame, as a key would be; gestures that come together count once.
void pressBackForGestures() {
  if (loop.backDown) {
    input().push({.kind = InputEvent::Kind::KeyUp, .key = Key::Back});
    loop.backDown = false;
  } else if (EM_ASM_INT({ return Module.shabgardPage.takeBackGestures(); }) > 0) {
    input().push({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
    loop.backDown = true;
  }
}

void keepScreenAwake(bool awake) {
  if (awake == loop.awake) return;
  loop.awake = awake;
  EM_ASM({ Module.shabgardPage.keepAwake($0); }, awake);
}

}  // namespace

void Engine::run() {
  Facilities& the = *facilities_;
  loop.frame = [this, &the] {
    if (loop.hidden) return;
    const Vec2 units = the.window->units();
    const Window::News news = the.window->poll(
        [&](const SDL_Event& event) { passToInput(event, units, the.screen.size()); });
    if (news.leftForeground) the.preferences.hurry();
    the.touches.setScreenSize(the.screen.size());
    pressBackForGestures();

    const Clock::time_point now = Clock::now();
    frame(std::chrono::duration<double>(now - loop.last).count());
    loop.last = now;
    followTextFocus();
    keepScreenAwake(the.time.keepScreenAwake);
    the.window->present();
    EM_ASM({ Module.shabgardPage.drew(); });
    // The page names the scene that it shows (on the canvas, as data-scene), for whoever looks at the page.
    if (the.scenes.currentName() != loop.scene) {
      loop.scene = the.scenes.currentName();
      EM_ASM({ Module.canvas.dataset.scene = UTF8ToString($0); }, loop.scene.c_str());
    }
  };
  loop.last = Clock::now();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
  EM_ASM({ Module.shabgardPage.started(); });
  // The browser calls at its display's rate. This never returns, so all that the caller made stays.
  emscripten_set_main_loop([] { loop.frame(); }, 0, true);
}

}  // namespace shabgard
