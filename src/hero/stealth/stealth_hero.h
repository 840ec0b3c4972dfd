#pragma once

#include "hero/controller/walker.h"

namespace shabgard {

/// The hero of the stealth missions. He has no health, armour or guns of his own: he walks and runs,
/// jumps, crouches, lays a mine in a guard's path, fires a silenced shot, and dies when a scene event
/// says he was caught.
class makhfi_script : public Walker {
 public:
  float bulletSpeed = 1200;  ///< The push that the silenced shot leaves with.
  Ref<Sound> plsnd;          ///< His steps, jumps and shots,
  List<Clip> clpsnd;         ///< out of these: a step, a jump, a shot.
  Template mine;
  Template bulletsilence;
  Ref<Object> barrelmine;  ///< Where the mine is laid,
  Ref<Object> barrelgun;   ///< and where the shot leaves.

  makhfi_script();

  /// He has no health to lose: a guard who catches him ends the mission by a scene event.
  void takeDamage(const Damage&) override {}
  void runandwalk() override;
  /// Fires the silenced shot. The shooting animation calls it as the gun comes up.
  void SHOOT();
  /// Holds him still while he throws, then lets him go.
  void SlowAfterFrag();

  void start() override;
  void update() override;

  EXPOSE_DERIVED(Walker, bulletSpeed, plsnd, clpsnd, mine, bulletsilence, barrelmine, barrelgun, SHOOT,
                 SlowAfterFrag)

 private:
  enum Cue : int { Step, Jump, Shot };

  void toggleCrouch();
  void layMine();
  void aimShot();
  /// Both his hands are busy for a moment: he stands still, then goes on.
  void holdStill();
  Routine recover();
  void playSound(Cue cue, float volume);
  void playSteps();
};

}  // namespace shabgard
