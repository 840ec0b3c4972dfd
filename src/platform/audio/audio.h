#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/core/service.h"
#include "platform/core/vec2.h"

namespace shabgard {

class Sound;

/// Keeps the time of every playing `Sound` from its recipe's length alone, so that the game runs the same
/// with and without a device, and passes on to the speaker, if there is one, what should be heard.
class Audio : public Service<Audio> {
 public:
  /// Whether a short clip is still heard to its end when its `Sound` lets go of it.
  enum class Ending { Cut, RingOut };

  explicit Audio(std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)) {}

  void start(Sound& sound);
  void end(Sound& sound, Ending ending);
  void playOnce(const synthesis::Recipe& recipe, float volume);

  /// Readies the sounds of the scene that has just been loaded, those of its templates too, and lets go of
  /// the others.
  void sceneChanged();

  /// Moves on by that much real time. Clips with a range are heard from `listener`.
  void advance(float seconds, std::optional<Vec2> listener);

 private:
  struct Playback {
    Sound* sound;  ///< Ends its playback before it goes.
    const synthesis::Recipe* recipe;
    float played = 0;
    Speaker::Voice voice = 0;
  };

  Speaker::Tone toneOf(const Playback& playback) const;

  std::unique_ptr<Speaker> speaker_;
  std::vector<Playback> playbacks_;
  std::optional<Vec2> listener_;
};

}  // namespace shabgard
