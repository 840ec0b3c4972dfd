#pragma once

#include <cstdint>
#include <span>

#include "platform/core/affine.h"
#include "platform/render/material.h"
#include "platform/render/paint/region.h"

namespace shabgard {

class Atlas;
struct AtlasPlaces;
struct Bitmap;
struct DrawList;

/// Draws pictures into a frame's draw list, for the world and the UI alike. Places are in the space of
/// `transform`, which leads to screen pixels counted from the lower left corner. A painter is a small value:
/// copy it to draw something under another transform, clip or tint. What lies outside the clip costs almost
/// nothing, and the rest is cut on the processor, so that clipping does not break a batch.
class Painter {
 public:
  Painter(DrawList& list, Atlas& atlas, Vec2 screenSize);

  Affine transform;
  Color tint;     ///< Multiplies all that is drawn; its alpha fades a group.
  Color ambient;  ///< The scene's light, for whoever draws lit things to multiply in.
  /// Nothing is culled and nothing drawn: the pictures only get their places in the atlas.
  bool warming = false;
  /// The atlas pages that what it draws goes on.
  AtlasLayer layer = AtlasLayer::kWorld;
  /// Where the one picture that a drawer draws with this painter was found before; none for a painter shared
  /// by many pictures.
  AtlasPlaces* places = nullptr;

  /// A copy that draws in `frame`, placed inside the present transform.
  Painter within(const Affine& frame) const;
  /// Narrows the clip to the upright screen rectangle around `area`.
  void clipTo(const Bounds& area);

  Vec2 screenSize() const { return screenSize_; }
  float pixelsPerUnit() const;
  /// The clip rectangle, in the present space.
  Bounds visibleArea() const;
  bool sees(const Bounds& area) const;

  void fill(const Bounds& area, Color color) const;
  /// Stretches the picture over `area`. A nine-slice keeps its borders, at one unit to the SVG px.
  void draw(Picture picture, const Bounds& area, Color color = {}, const Material& material = {}) const;
  /// As `draw`, but only the part inside a convex outline, whose points run from 0 to 1 across `area`, y up.
  /// An empty picture stands for plain colour.
  void drawPart(Picture picture, const Bounds& area, std::span<const Vec2> outline, Color color = {},
                const Material& material = {}) const;
  /// Fills a convex outline with copies of the picture, laid edge to edge from one that covers `tile`.
  void tile(Picture picture, const Bounds& tile, std::span<const Vec2> outline, Color color = {},
            const Material& material = {}) const;
  void tile(Picture picture, const Bounds& tile, const Bounds& area, Color color = {},
            const Material& material = {}) const;

  /// The picture as sharp as the present transform needs at one unit to the SVG px, for drawing many times.
  Region regionOf(Picture picture, const Material& material = {}) const;
  /// Bitmaps of the caller's own (glyphs), under keys of its choice. Keep a region for one frame only.
  const Region* findBitmap(std::uint64_t key) const;
  Region addBitmap(std::uint64_t key, Bitmap bitmap) const;
  void draw(const Region& region, const Bounds& area, Color color, bool additive = false) const;
  /// The region's bottom left, bottom right, top right and top left corners at four free points.
  void drawQuad(const Region& region, const Vec2 (&corners)[4], Color color, bool additive = false) const;

 private:
  class Polygon;

  Bounds onScreen(const Bounds& area) const;
  Region white() const;
  /// Calls `draw(region, color)` for the picture, its mask and its detail, enlarged by `stretch`.
  template <class Draw>
  void forEachLayer(Picture picture, Vec2 stretch, Color color, const Finish& finish, Draw draw) const;
  void drawSliced(const Region& region, Picture picture, const Bounds& area, const Polygon* outline,
                  Color color, bool additive) const;
  void drawWithin(Picture picture, const Bounds& area, const Polygon* outline, Color color,
                  const Finish& finish) const;
  void emit(const Polygon& polygon, const Region& region, Color color, bool additive) const;

  DrawList* list_;
  Atlas* atlas_;
  Vec2 screenSize_;
  Bounds clip_;
};

}  // namespace shabgard
