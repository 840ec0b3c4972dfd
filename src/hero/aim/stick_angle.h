#pragma once

#include <cmath>
#include <optional>

namespace shabgard {

/// The angle of the hero's upper body for a vertical tilt of the aim stick: a degree for each fiftieth.
/// Just off the centre, and in one gap on the way up, the stick asks for no change.
inline std::optional<float> stickAngle(float tilt) {
  constexpr int kBands = 50;
  constexpr int kCentreAngle = -79;
  constexpr int kGapBand = 14;

  if (tilt == 0) return kCentreAngle;
  int band = 0;
  while (band + 1 < kBands && std::abs(static_cast<double>(tilt)) >= (band + 1.0) / kBands) ++band;

  if (band == 0 || (tilt > 0 && band == kGapBand)) return std::nullopt;
  if (tilt < 0) return kCentreAngle - band;
  return kCentreAngle + (band < kGapBand ? band : band - 1);
}

}  // namespace shabgard
