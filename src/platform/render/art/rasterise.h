#pragma once

#include "platform/render/art/bitmap.h"
#include "platform/render/art/svg_sheet.h"

namespace shabgard {

/// Draws the part of `art` that lies in the view box of `frame` (usually the same picture) so that it fills
/// the bitmap exactly. Safe on any thread.
Bitmap rasterise(const SvgPicture& art, const SvgPicture& frame, int columns, int rows,
                 const SvgChannels& channels);

/// Keeps of `bitmap` only what lies on the opaque part of `stencil`, which has the same size.
void cutOut(Bitmap& bitmap, const Bitmap& stencil);

}  // namespace shabgard
