/*
 * Gives the value of a channel at a time by easing between the two keys around it. `smoothOut`
 * must have run before `at` for smooth keys to flow; until then their slopes are 0 and the curve
 * rests at each key.
 */
#include "platform/animation/track.h"

#include <algorithm>

namespace shabgard {
namespace {

float gradient(const Track::Key& from, const Track::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean keeps the curve between its keys.
float slopeBetween(float before, float after) {
  // Gradients of 1 and 3 give 1.5. At a peak or a flat stretch the slope is 0, which also avoids
  // dividing by zero.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    // Goes past the key and returns: at half time it is at 1.0875.
    case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Step: return 0;
    default: return t * t * (3 - 2 * t);
  }
}

}  // namespace

void Track::smoothOut(bool loops) {
  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 1; i < last; ++i) {
    keys[i].slope = slopeBetween(gradient(keys[i - 1], keys[i]), gradient(keys[i], keys[i + 1]));
  }
  // The first and last keys of a loop share a slope, so that the seam does not show. A single key
  // has no gradient.
  if (loops && last > 0) {
    keys[0].slope = keys[last].slope =
        slopeBetween(gradient(keys[last - 1], keys[last]), gradient(keys[0], keys[1]));
  }
}

float Track::at(float time) const {
  // The key found is later than `time` and the one before is not, so the span cannot be zero.
  const auto to = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys.end()) return from.value;

  const float span = to->time - from.time;
  const float t = (time - from.time) / span;
  const float value = from.value + (to->value - from.value) * eased(to->ease, t);
  if (to->ease != Ease::Smooth) return value;
  // Adds the slopes to the plain ease; the term is 0 at both keys, so their values hold.
  return value + span * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
}

}  // namespace shabgard
