/*
 * Paces the game in a window: each pass hands events to the input, runs one frame over the real
 * time since the last, presents it and sleeps.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/facilities.h"
#include "platform/input/system_events.h"

namespace shabgard {

// Needs an engine that is not simulated, as a simulated one has no window.
void Engine::run() {
  using Clock = std::chrono::steady_clock;
  Facilities& the = *facilities_;
  Window& window = *the.window;
  Clock::time_point last = Clock::now(), due = last;
  while (!the.scenes.quitting()) {
    const Vec2 units = window.units();
    const Window::News news = window.poll(
        [&](const SDL_Event& event) { passToInput(event, units, the.screen.size()); });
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
    // Caps the lag at one period. After a half-second stall at 60 frames a second, the loop does
    // not rush through thirty frames to catch up.
    due = std::max(due + period, Clock::now() - period);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace shabgard
