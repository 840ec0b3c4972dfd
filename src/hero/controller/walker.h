#pragma once

#include "platform/audio/clip.h"
#include "combat/damage.h"

namespace shabgard {

class Animator;
class Body;
class CharacterController2D;
class Joystick;
class Sound;

/// What every hero on foot has in common: the stick becomes a run value and a walk value, which drive
/// the mover; he jumps, ducks out of harm's way for a second, and dies once. The controllers of the
/// ordinary and of the stealth hero build on it. The enemies' shots are handed to him as to any victim.
class Walker : public Victim {
 public:
  float runspeed = 100;
  float walkspeed = 50;
  float JumpForce = 500;
  Flag walkonly;              ///< Anything but "f" makes every push of the stick a walk.
  float horizontalmove = 0;   ///< The signed run value; in walk-only mode, the walk value.
  float horizontalmove1 = 0;  ///< The signed walk value.
  float yVelocity = 0;        ///< The state of their smoothing.
  bool jump = false;          ///< A ground jump that the mover has yet to hear of.
  bool crouch = false;        ///< Passed to the mover.
  bool run = false;           ///< Passed with the run value; false lets it turn the hero.
  bool walk = true;           ///< Passed with the walk value, so he can walk backwards.

  Ref<Animator> animator;
  Ref<Body> rb;
  Ref<CharacterController2D> controller;
  Ref<Joystick> joystick;
  Ref<Object> shadow;       ///< Active while he touches something.
  Ref<Object> walkonenemy;  ///< Lets him stand on enemies; hidden while he evades.
  Ref<Sound> dead;          ///< His death cry,
  List<Clip> deadsnd;       ///< drawn from these.

  /// Gives him his speeds back.
  virtual void runandwalk() = 0;
  /// Holds him still until the next `runandwalk`.
  virtual void stop();
  /// Ends the play of the level. Acts once.
  virtual void Die();
  /// Ducks onto the evade layer for a second.
  void getdown();
  /// From now on, draws a new death cry every few seconds.
  void CallAudio();
  void RandomSoundness();

  bool isDead() const;
  bool isGuarding() const;
  bool isCrouching() const;
  /// +1 facing right and -1 facing left; 0 for a hero who is not of his natural size.
  float facing() const;

  void wake() override;
  void step() override;
  void collisionStay(Shape& other) override;
  void collisionEnd(Shape& other) override;

  EXPOSE(runspeed, walkspeed, JumpForce, walkonly, horizontalmove, horizontalmove1, yVelocity, jump, crouch,
         run, walk, animator, rb, controller, joystick, shadow, walkonenemy, dead, deadsnd, runandwalk, stop,
         Die, getdown, CallAudio, RandomSoundness)

 protected:
  static constexpr float kEvadeSeconds = 1;

  /// Turns the stick into the run and walk values.
  void steer();
  /// Sets an animation float to +1 while `move` goes the way he faces and to -1 while it goes against it.
  void showStrideDirection(std::string_view parameter, float move);
  /// The push and the animation of a ground jump.
  void leaveGround();
  /// Switches the shape of his upper body, which crouching takes away.
  void setUpright(bool upright);
  void setAimWeight(float weight);
  /// Leaves the evade layer after `seconds`.
  Routine Tagback(float seconds);
  virtual void endEvasion();

 private:
  void gripWhenStanding();
};

}  // namespace shabgard
