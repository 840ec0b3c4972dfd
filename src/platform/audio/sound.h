#pragma once

#include "platform/audio/clip.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Plays one clip at a time, in real time whatever the time scale. Volume and pitch can be changed while it
/// plays; a new clip is heard from the next `play`. It stops when it is disabled or removed, though a short
/// clip is still heard to its end.
class Sound : public Component {
 public:
  Clip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  /// Starts from the beginning. Does nothing while disabled or inactive.
  void play();
  /// Takes `next` for its clip and plays it.
  void playClip(Clip next);
  void stop();
  bool playing() const { return playing_; }

  void enable() override;
  void disable() override;
  void destroyed() override { disable(); }

  EXPOSE(clip, volume, pitch, loop, playOnEnable, play, playClip, stop)

 private:
  friend class Audio;
  bool playing_ = false;
};

}  // namespace shabgard
