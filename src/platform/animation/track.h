#pragma once

#include <array>
#include <vector>

namespace shabgard {

/// How a key is arrived at. `Smooth` flows through the keys and never overshoots one.
enum class Ease { Smooth, Linear, In, Out, InOut, Back, Step };
constexpr auto enumNames(Ease) {
  return std::array{"smooth", "linear", "in", "out", "inOut", "back", "step"};
}

/// The course of one channel through a clip.
struct Track {
  struct Key {
    float time;
    float value;
    Ease ease;
    float slope = 0;
  };

  int channel = 0;
  std::vector<Key> keys;  ///< In order of time; at least one.

  /// Works out the slopes, once the keys are complete.
  void smoothOut(bool loops);
  float at(float time) const;
};

}  // namespace shabgard
