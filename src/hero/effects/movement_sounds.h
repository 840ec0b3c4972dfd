#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Sound;

/// The hero's footsteps and jumps, which follow his movement and his animation, and a few sounds that others
/// ask of him.
class WalkandRunSND : public Component {
 public:
  Ref<Sound> walksnd, runsnd, jumpsnd, shieldsnd, attackholdsnd;
  List<Clip> attackholdtrack;
  Ref<Animator> animator;

  /// Silences his movement.
  void stop();
  void shieldsound();
  void ATTACKHOLDSOUND(int track);
  void ShotyReloadSND();

  void update() override;

  EXPOSE(walksnd, runsnd, jumpsnd, shieldsnd, attackholdsnd, attackholdtrack, animator, stop, shieldsound,
         ATTACKHOLDSOUND, ShotyReloadSND)

 private:
  void playAlone(const Ref<Sound>& sound);
};

/// Lets a level's events change how the hero sounds in one of its areas.
class CLIPCHANGE : public Component {
 public:
  Clip a;              ///< His sword on metal.
  Clip walkandrunsnd;  ///< His footsteps,
  float volumewalkandrun = 1;
  Ref<Object> player;

  /// From now on objects ring under his sword.
  void enablesnd();
  void clipchng();
  void clipchngwalkandrun();

  EXPOSE(a, walkandrunsnd, volumewalkandrun, player, enablesnd, clipchng, clipchngwalkandrun)

 private:
  Object& hero();
};

}  // namespace shabgard
