#pragma once

#include <vector>

#include "platform/render/paint/atlas.h"

namespace shabgard {

struct Vertex;

/// Pixels of the screen, from `x0`, `y0` to before `x1`, `y1`.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
};

/// Where the atlas's pages are opaque through and through: of each large bitmap, its longest run of rows in
/// which every pixel is opaque (the sky, the foot of a backdrop's plane, a wall). A quad drawn from such rows
/// under an opaque tint sets the pixels that it covers whatever lay below, so a display may draw it without
/// blending there, and skip what it hides.
///
/// And where they are clear: of each large bitmap, which of its cells of texels are clear (all four bytes
/// zero, as the sky above a backdrop's hills is), so that a display need not draw the pixels that sample only
/// those. Under the premultiplied blend such a pixel leaves the frame as it was.
class OpaqueRows {
 public:
  /// With `clearCells`, notes too the clear cells of large bitmaps, for `inkedParts`.
  explicit OpaqueRows(bool clearCells = false) : clearCells_(clearCells) {}

  void clear() {
    pages_.clear();
    inks_.clear();
  }
  /// Takes note of a bitmap as it is written to a page, in place of what lay there before.
  void note(const Atlas::Upload& upload);

  /// The pixels that the upright quad with corners `a`, `b`, `c`, `d` (as the draw list fans it: a to b along
  /// one row, b to c down one column) sets to opaque colours; empty if none, or if it is not such a quad.
  /// `page` is its page, `size` that page's in pixels; `screen` bounds the result.
  PixelRect coveredBy(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
                      const Vertex& d, PixelRect screen) const;
  /// Whether every pixel of such a quad is opaque, as a whole tile of a wall is.
  bool wholly(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
              const Vertex& d) const;
  /// Adds to `parts` rectangles that share no pixel and hold every pixel of `within` where such a quad may
  /// change the frame: those whose samples may read a texel that is not clear. False, adding nothing, if
  /// nothing is known of the texels that the quad reads.
  bool inkedParts(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
                  const Vertex& d, PixelRect within, std::vector<PixelRect>& parts) const;

 private:
  /// Rows from `y0` to before `y1`, of the bitmap's columns from `x0` to before `x1`, on its page.
  struct Area {
    int x0, y0, x1, y1;
    int bitmapTop, bitmapBottom;
  };

  /// The quad's texels, counted in pixels of the page.
  struct Footprint {
    float s0, t0, s1, t1;
  };
  /// The area that most of the upright, opaquely tinted quad's footprint lies in; none if there is none.
  const Area* under(int page, Atlas::Page size, const Vertex& a, const Vertex& b, const Vertex& c,
                    const Vertex& d, Footprint& footprint) const;

  /// A bitmap on its page, from `x0`, `y0` to before `x1`, `y1`, in square cells of texels, row by row:
  /// whether a texel that is not clear lies in each cell or near enough to be filtered into a sample taken
  /// there.
  struct Ink {
    int x0, y0, x1, y1;
    int columns, rows;
    std::vector<bool> inked;
  };
  void noteInk(const Atlas::Upload& upload);

  std::vector<std::vector<Area>> pages_;
  std::vector<std::vector<Ink>> inks_;
  bool clearCells_;
};

}  // namespace shabgard
