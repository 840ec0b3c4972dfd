#pragma once

// How a level's script moves, hides and halts the hero.

#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// A zone that puts the hero somewhere else.
class teleport_on_climb : public Component {
 public:
  Ref<Object> destination1;
  Ref<Sound> teleportsong;

  void triggerBegin(Shape& other) override;
  EXPOSE(destination1, teleportsong)
};

/// Moves, hides and shows the hero for scene events.
class littlemove : public Component {
 public:
  Ref<Object> PLAYER;
  float left = 0;   ///< The x that `teleport` leads to.
  float right = 0;  ///< Its y.

  void start() override;
  void TeleportchangeX(float x) { left = x; }
  void TeleportchangeY(float y) { right = y; }
  void teleport();
  /// Hides the hero.
  void DISPL();
  /// Shows him again.
  void ACTIVEPL() { PLAYER->show(); }
  EXPOSE(PLAYER, left, right, TeleportchangeX, TeleportchangeY, teleport, DISPL, ACTIVEPL)

 private:
  /// A hidden hero cannot be found, and stays remembered.
  bool findHero();
};

/// Halts the hero when it starts.
class stopPL : public Component {
 public:
  Ref<Object> player;

  void start() override;
  EXPOSE(player)
};

}  // namespace shabgard
