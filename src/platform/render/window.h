#pragma once

#include <functional>
#include <memory>

#include "platform/core/vec2.h"

union SDL_Event;

namespace shabgard {

/// The resizable window that shows the `Screen`. Its title and icon are named in `content/game.yaml`.
class Window {
 public:
  /// What the system asked of the game since the last frame.
  struct News {
    bool quit = false;
    bool leftForeground = false;
  };

  /// Throws, with one line for the player, when there is no display.
  Window();
  ~Window();

  /// Takes the system's events and passes each to `listener`, then sizes the screen to the window's pixels.
  News poll(const std::function<void(const SDL_Event&)>& listener);
  /// The window's size in the system's units, in which it places the mouse: fewer than its pixels on a
  /// screen that the system scales, as a phone's browser does.
  Vec2 units() const;
  /// Shows the present frame.
  void present();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace shabgard
