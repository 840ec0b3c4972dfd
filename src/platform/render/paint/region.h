#pragma once

namespace shabgard {

/// Where a bitmap lies in the atlas. `u` runs left to right and `v` top to bottom, both 0..1 over the page.
struct Region {
  int page = 0;
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

}  // namespace shabgard
