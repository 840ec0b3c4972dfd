#pragma once

#include <array>

#include "platform/render/drawable.h"
#include "platform/render/paint/picture_cache.h"
#include "platform/render/picture.h"

namespace shabgard {

/// The pictures that a setting's ground is made of: the symbols of one sheet. Edges are laid on the outline
/// of the ground, so each has that line through its origin.
struct TerrainSheet {
  Picture fill;      ///< Seamless both ways.
  Picture top;       ///< Seamless along x; it is sheared along slopes.
  Picture side;      ///< Seamless along y, for a wall that faces right; mirrored for the others.
  Picture plank;     ///< A one-way ledge, seamless along x.
  Picture bottom;    ///< Optional: an underside, seamless along x.
  Picture corner;    ///< Optional: caps the right end of a top.
  Picture plankEnd;  ///< Optional, as `plank-end`: caps the right end of a ledge.

  static TerrainSheet fromContent(const Node& name);
};

/// Draws the `Terrain` of its object. The pictures run on from cell to cell, so no grid shows, and ground
/// that touches the map's bottom or sides goes on beyond them.
class TerrainArt : public Drawable {
 public:
  TerrainSheet sheet;
  Color color;

  void checkContent(const Node& fields) override;
  void paint(const Painter& painter) override;

  EXPOSE_DERIVED(Drawable, sheet, color)

 private:
  std::array<AtlasPlaces, 7> places_;  ///< Where each picture of the sheet was found in the atlas.
};

}  // namespace shabgard
