#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// Controls one sound: mutes it by the music setting, and fades its volume and pitch.
class SoundManager : public Component {
 public:
  Ref<shabgard::Sound> Sound;
  Flag a;              ///< It is music, and follows the music setting.
  Flag b;              ///< Muted by that setting.
  float firstvol = 0;  ///< The volume at the start, which unmuting returns to.
  float down = 0;      ///< The volume that `lower_down_voice` heads for.
  float up = 0;        ///< The volume that `upper_voice` heads for.
  float pitchsnd = 0;  ///< The pitch that `pitchchange` heads for.
  float totalTime = 3;
  float currentTime = 0;  ///< Shared by all three fades.

  void start() override;
  void update() override;

  // Each call is one step of a fade.
  void lower_down_voice();
  void upper_voice();
  void changetotaltime(float seconds) { totalTime = seconds; }
  Routine pitchchange(float pitch);
  EXPOSE(Sound, a, b, firstvol, down, up, pitchsnd, totalTime, currentTime, lower_down_voice, upper_voice,
         changetotaltime, pitchchange)

 private:
  void stepToward(float& value, float target);
};

}  // namespace shabgard
