#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

namespace shabgard {

namespace synthesis {
struct Recipe;
}

/// Where sounds are heard.
class Speaker {
 public:
  /// One playing of a recipe. Calls about a voice that has ended do nothing.
  using Voice = std::uint64_t;

  struct Tone {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool operator==(const Tone&) const = default;
  };

  virtual ~Speaker() = default;

  virtual Voice start(const synthesis::Recipe& recipe, Tone tone) = 0;
  virtual void change(Voice voice, Tone tone) = 0;
  virtual void stop(Voice voice) = 0;
  /// Called once a frame.
  virtual void advance(float seconds) = 0;
  /// A new scene: its short sounds are made ahead of their first play, and those of no use to it that are
  /// not playing are let go.
  virtual void prepare(const std::unordered_set<const synthesis::Recipe*>& wanted) = 0;
};

/// The system's sound device, or none if it has none.
std::unique_ptr<Speaker> openSoundDevice();

}  // namespace shabgard
