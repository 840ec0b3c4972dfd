#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Body;

/// The ship of a space flight, which takes the hero's place. It moves one way at a time, has a boost and a
/// lamp, and survives two mines.
class spacetravel : public Component {
 public:
  static constexpr Vec2 kCruise{11, 8};  ///< Units a second, sideways and up or down.
  static constexpr Vec2 kBoosted{15, 12};

  List<Ref<Object>> nitro;  ///< The engine ready, the engine burning, and the burst as the boost starts.
  Ref<Object> flashlight;
  int life = 2;  ///< Spare lives.
  Ref<Body> rb;
  Ref<Animator> an;
  bool nitro_on = true;  ///< The boost can be fired.
  float speed = kCruise.x;
  float speedup_down = kCruise.y;
  Ref<Object> boostbtn;

  void start() override;
  void update() override;

  /// One hit by a mine.
  void Death();
  /// Ends the boost after a while.
  Routine NITROEND();
  /// Makes the boost ready again after a longer while.
  Routine NITROAGAIN();

  EXPOSE(nitro, flashlight, life, rb, an, nitro_on, speed, speedup_down, boostbtn, Death, NITROEND,
         NITROAGAIN)

 private:
  bool flying() const;
  void steer();
  void setBoosting(bool boosting);
  void setBoostReady(bool ready);
};

/// The ship's lives on the screen.
class spacehealth : public Component {
 public:
  List<Ref<Object>> health;  ///< An icon for each number of spare lives, from none up.

  void healdecrease(int icon) { health[icon]->hide(); }

  EXPOSE(health, healdecrease)
};

/// The virtual buttons that the ship reads.
std::vector<std::string_view> shipButtons();

}  // namespace shabgard
