#pragma once

// Small behaviours that cue a sound, an animation, a camera or a scene.

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Sound;

/// Plays a sound for an animation event.
class playsound : public Component {
 public:
  Ref<Sound> playmeee;

  void Play();
  EXPOSE(playmeee, Play)
};

/// Sets one of two triggers on an animator, or on the hero's.
class animator_trigger_this : public Component {
 public:
  Flag planimation;  ///< The hero's animator takes the place of `THISAN`.
  Ref<Animator> THISAN;
  std::string TRIGGER1_NAME;
  std::string TRIGGER2_NAME;
  Ref<Object> pl;  ///< The hero.

  void ANIMTG1() { trigger(TRIGGER1_NAME); }
  void ANIMTG2() { trigger(TRIGGER2_NAME); }
  void animatoroff();
  EXPOSE(planimation, THISAN, TRIGGER1_NAME, TRIGGER2_NAME, pl, ANIMTG1, ANIMTG2, animatoroff)

 private:
  void trigger(const std::string& name);
};

/// Shows and hides an object in turn. The hiding is left to its own animator, whose fade-out ends by
/// calling `Deactive`.
class Active_Loop : public Component {
 public:
  bool onlyactive = false;  ///< Waits for `Onstart`.
  float a = 3;              ///< Seconds between two turns.
  std::string an_trigger;   ///< Begins the fade-out.
  std::string an_trigger2;  ///< Begins the fade-in.
  Ref<Object> Active_This;

  void start() override;
  /// Starts one more loop.
  Routine Onstart();
  void Deactive();
  EXPOSE(onlyactive, a, an_trigger, an_trigger2, Active_This, Onstart, Deactive)
};

/// Swaps its camera between depths 0 and 1.
class cam_priority : public Component {
 public:
  void changepriority();
  EXPOSE(changepriority)
};

/// Keys for trying out a level: R reloads it, F1 and F2 load the first two scenes.
class Respawn : public Component {
 public:
  void update() override;
};

}  // namespace shabgard
