#pragma once

#include "platform/render/material.h"
#include "platform/render/paint/region.h"

namespace shabgard {

class Atlas;

/// The place in the atlas of `picture` with the channels of `finish`, fit to be shown at `density` pixels to
/// the SVG px. A rasterisation serves a range of densities, so zooming and squashing make no new ones. With
/// an `overlay`, the result is that picture instead, cut to the frame and the outline of `picture`.
Region cachedPicture(Atlas& atlas, Picture picture, const Finish& finish, float density,
                     Picture overlay = {});

}  // namespace shabgard
