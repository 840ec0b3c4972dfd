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

/// Where one drawer's pictures were last found in the atlas: a sprite keeps its places while its picture and
/// its finish stay as they were, the sharpness that it wants is served by the same rasterisation, and nothing
/// is added to the atlas.
struct AtlasPlaces {
  /// What a place was found for, and the place.
  struct Slot {
    const void* frame = nullptr;
    const void* art = nullptr;
    Color channels[Finish::kChannels];
    float wanted = -1;  ///< The sharpness asked for.
    /// The densities, either side of the one wanted, between which the same rasterisation serves best. A
    /// turning picture wants a slightly different one in every frame.
    float lowest = 0, highest = 0;
    bool zoomable = false;
    AtlasLayer layer = AtlasLayer::kWorld;
    int revision = -1;  ///< The atlas's, when it was found.
    Region region;
  };
  Slot slots[3];  ///< The picture itself, its mask and its detail.
};

/// The place in the atlas of `picture` with the channels of `finish`. A rasterisation serves a range of
/// densities, so zooming and squashing make no new ones. With an `overlay`, the result is that picture
/// instead, cut to the frame and the outline of `picture`. It lies on the pages of `layer`.
Region cachedPicture(Atlas& atlas, Picture picture, const Finish& finish, Sharpness sharpness,
                     Picture overlay = {}, AtlasLayer layer = AtlasLayer::kWorld,
                     AtlasPlaces::Slot* known = nullptr);

}  // namespace shabgard
