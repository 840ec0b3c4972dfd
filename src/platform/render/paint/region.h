#pragma once

#include <cstdint>

namespace shabgard {

/// Which pages of the atlas a picture goes on. The screen's overlays (the HUD, a menu's panels) keep to pages
/// of their own, so that they are drawn in one batch above the world's.
enum class AtlasLayer : uint8_t { kWorld, kScreen };

/// Where a bitmap lies in the atlas. `u` runs left to right and `v` top to bottom, both 0..1 over the page.
struct Region {
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

}  // namespace shabgard
