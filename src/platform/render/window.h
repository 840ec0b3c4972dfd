#pragma once

#include <functional>
#include <memory>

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

  /// Takes the system's events and passes each to `listener`.
  News poll(const std::function<void(const SDL_Event&)>& listener);
  /// Shows the present frame.
  void present();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace shabgard
