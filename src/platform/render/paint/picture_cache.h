#pragma once

#include "platform/render/material.h"
#include "platform/render/paint/region.h"

namespace shabgard {

class Atlas;

/// How sharply a picture is wanted.
struct Sharpness {
  float density;  ///< Pixels to the SVG px.
  bool zoomable;  ///< The result must also serve when the camera zooms by a fifth either way.
};

/// The place in the atlas of `picture` with the channels of `finish`. A rasterisation serves a range of
/// densities, so zooming and squashing make no new ones. With an `overlay`, the result is that picture
/// instead, cut to the frame and the outline of `picture`. It lies on the pages of `layer`.
Region cachedPicture(Atlas& atlas, Picture picture, const Finish& finish, Sharpness sharpness,
                     Picture overlay = {}, AtlasLayer layer = AtlasLayer::kWorld);

}  // namespace shabgard
