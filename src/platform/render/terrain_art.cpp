/*
 * Draws a terrain's character map from a sheet of seven pictures. TerrainArt::paint sets up a
 * space in SVG px and hands it to a short-lived CellPainter, which goes over the cells in view
 * once for each layer: fill, walls, surface, caps. What a cell shows follows from its own kind and
 * its neighbours', all read through `at`, which also answers for cells outside the map. While the
 * atlas is being warmed, each picture is drawn once instead and the map is not walked.
 */
#include "platform/render/terrain_art.h"

#include <span>

#include "platform/physics/terrain.h"
#include "platform/render/painter.h"

namespace shabgard {
namespace {

constexpr int kSides[] = {-1, 1};

/// Paints single cells. Its space is the terrain's, in SVG px.
class CellPainter {
 public:
  // Keeps references to the painter and the terrain's map, so it must not outlive the paint call
  // that makes it.
  CellPainter(const Painter& painter, const Terrain& terrain, const TerrainSheet& sheet, Color color,
              std::span<AtlasPlaces, 7> places)
      : painter_(painter),
        map_(terrain.map),
        size_(terrain.cell * kArtUnit),
        sheet_(sheet),
        color_(color),
        places_(places) {}

  /// Layer by layer, so that an edge that overhangs its cell is not covered by the neighbour's fill.
  void paintVisible() const {
    // One cell more on every side, for art that overhangs from cells just out of view. With the
    // map's corner at 0 and cells of 32 px, a view from 40 to 100 grows to 8 to 132, which gives
    // columns 0 to 4.
    const Bounds view = painter_.visibleArea().grown({size_, size_});
    const Vec2 first = (view.min - corner(0, 0)) / size_, last = (view.max - corner(0, 0)) / size_;
    for (const auto layer :
         {&CellPainter::fill, &CellPainter::walls, &CellPainter::surface, &CellPainter::caps}) {
      for (int row = static_cast<int>(std::floor(first.y)); row < last.y; ++row) {
        for (int column = static_cast<int>(std::floor(first.x)); column < last.x; ++column)
          (this->*layer)(column, row);
      }
    }
  }

 private:
  char at(int column, int row) const {
    // Columns are clamped at both ends but rows only at the bottom, so a row above the map goes to
    // the map as it is.
    const int nearestColumn = std::max(0, std::min(column, map_.columns() - 1)),
              nearestRow = std::max(row, 0);
    const char kind = map_.at(nearestColumn, nearestRow);
    if (nearestColumn == column && nearestRow == row) return kind;
    // Solid ground goes on past the sides and the bottom, and a slope in the lowest row has solid
    // ground below it; all else out there is empty. This keeps walls and undersides from being
    // drawn where solid ground meets the edge of the map.
    return kind == Terrain::kSolid || (isGround(kind) && row < 0) ? Terrain::kSolid : CharacterMap::kEmpty;
  }
  static bool isGround(char kind) {
    return kind == Terrain::kSolid || kind == Terrain::kRising || kind == Terrain::kFalling;
  }
  /// Whether the cell is ground along the whole of its right (1) or left (-1) edge.
  bool fullOn(int side, int column, int row) const {
    const char kind = at(column, row);
    // A rising cell is low on the left and high on the right, so only its right edge is full; a
    // falling one is the reverse.
    return kind == Terrain::kSolid || kind == (side > 0 ? Terrain::kRising : Terrain::kFalling);
  }
  bool hasWall(int side, int column, int row) const {
    // A wall shows only where the neighbour does not cover the shared edge: a solid cell has none
    // towards a falling cell on its right, but has one towards a rising cell there.
    return fullOn(side, column, row) && !fullOn(-side, column + side, row);
  }
  bool hasTop(int column, int row) const {
    // Slopes are left out here because `surface` gives them a slanted top of their own.
    return at(column, row) == Terrain::kSolid && !isGround(at(column, row + 1));
  }

  Vec2 corner(int column, int row) const { return map_.corner(column, row, size_); }
  Bounds box(int column, int row) const { return {corner(column, row), corner(column + 1, row + 1)}; }

  void fill(int column, int row) const {
    const char kind = at(column, row);
    if (!isGround(kind)) return;
    const Bounds cell = box(column, row);
    // Tiles are laid from the picture's own bounds, not from the cell, so the pattern runs on
    // unbroken from one cell to the next.
    if (kind == Terrain::kSolid)
      return keeping(sheet_.fill, painter_).tile(sheet_.fill, sheet_.fill.bounds(), cell, color_);
    // A triangle: the two bottom corners and the top corner on the high side.
    const Vec2 slope[] = {
        cell.min, {cell.max.x, cell.min.y}, {kind == Terrain::kRising ? cell.max.x : cell.min.x, cell.max.y}};
    keeping(sheet_.fill, painter_).tile(sheet_.fill, sheet_.fill.bounds(), slope, color_);
  }

  void walls(int column, int row) const {
    if (!isGround(at(column, row))) return;
    const Bounds cell = box(column, row), art = sheet_.side.bounds();
    for (const int side : kSides) {
      if (!hasWall(side, column, row)) continue;
      // Only x is moved to the edge; y stays the terrain's, so the pattern continues up a stack of
      // cells.
      keeping(sheet_.side, facing(side, cell, 0))
          .tile(sheet_.side, art, {{art.min.x, cell.min.y}, {art.max.x, cell.max.y}}, color_);
    }
    if (at(column, row - 1) != Terrain::kSolid) strip(sheet_.bottom, cell, cell.min.y, 0);
  }

  void surface(int column, int row) const {
    const char kind = at(column, row);
    const Bounds cell = box(column, row);
    if (hasTop(column, row)) strip(sheet_.top, cell, cell.max.y, 0);
    if (kind == Terrain::kRising) strip(sheet_.top, cell, cell.min.y, 1);
    if (kind == Terrain::kFalling) strip(sheet_.top, cell, cell.max.y, -1);
    if (kind == Terrain::kLedge) strip(sheet_.plank, cell, cell.max.y, 0);
  }

  void caps(int column, int row) const {
    const bool ledge = at(column, row) == Terrain::kLedge;
    if (!ledge && !hasTop(column, row)) return;
    const Picture cap = ledge ? sheet_.plankEnd : sheet_.corner;
    const Bounds cell = box(column, row);
    for (const int side : kSides) {
      // No cap where ground fills the neighbour's touching edge or where a ledge goes on: three
      // ledges in a row with open ends get one cap at each end of the row.
      if (fullOn(-side, column + side, row) || (ledge && at(column + side, row) == Terrain::kLedge)) continue;
      keeping(cap, facing(side, cell, cell.max.y)).draw(cap, cap.bounds(), color_);
    }
  }

  /// Lays a picture across a cell, along the line that starts at `height` on the left.
  void strip(Picture picture, const Bounds& cell, float height, float slope) const {
    const Bounds art = picture.bounds();
    // A shear rather than a turn, so uprights stay upright and x still counts along the terrain,
    // which lets neighbouring strips join. For a cell from x 64 to 96, with height 32 and slope 1,
    // the offset is -32: the line passes through 32 at the left edge and 64 at the right.
    const Painter sheared =
        keeping(picture, painter_.within({{1, slope}, {0, 1}, {0, height - slope * cell.min.x}}));
    sheared.tile(picture, art, {{cell.min.x, art.min.y}, {cell.max.x, art.max.y}}, color_);
  }

  /// A painter whose origin is on that edge of the cell, and whose +x points away from it.
  Painter facing(int side, const Bounds& cell, float height) const {
    // For the left side x is mirrored, so one drawing that faces right serves both sides.
    return painter_.within(
        Affine::of({side > 0 ? cell.max.x : cell.min.x, height}, 0, {static_cast<float>(side), 1}));
  }

  /// `painter`, with where the sheet's `picture` was found in the atlas before.
  Painter keeping(Picture picture, Painter painter) const {
    // This order decides which entry of `places_` belongs to which picture, so it must stay the
    // same from frame to frame, and the list as long as the span.
    const Picture pictures[] = {sheet_.fill,   sheet_.top,    sheet_.side,    sheet_.plank,
                                sheet_.bottom, sheet_.corner, sheet_.plankEnd};
    for (size_t i = 0; i < places_.size(); ++i) {
      if (pictures[i] == picture) painter.places = &places_[i];
    }
    return painter;
  }

  const Painter& painter_;
  const CharacterMap& map_;
  float size_;
  const TerrainSheet& sheet_;
  Color color_;
  std::span<AtlasPlaces, 7> places_;  ///< One for each picture of the sheet, in its order.
};

}  // namespace

TerrainSheet TerrainSheet::fromContent(const Node& name) {
  // These four must exist, and a missing one is reported as an unknown name; the three optional
  // ones come out empty instead.
  const auto required = [&](const char* id) {
    return Picture::fromContent(Node(name.text() + "/" + id, name.place()));
  };
  const auto optional = [&](const char* id) { return Picture::find(name.text() + "/" + id); };
  return {required("fill"),   required("top"),    required("side"),     required("plank"),
          optional("bottom"), optional("corner"), optional("plank-end")};
}

void TerrainArt::checkContent(const Node& fields) {
  if (!object().get<Terrain>()) fields.fail("TerrainArt needs a Terrain on the same object");
}

void TerrainArt::paint(const Painter& painter) {
  const Terrain* terrain = object().get<Terrain>();
  // A cell size of 0 would become a divisor in paintVisible.
  if (!terrain || terrain->cell <= 0) return;
  const Painter local = painter.within(object().toWorld() * Affine::of({}, 0, Vec2{1, 1} / kArtUnit));
  if (!painter.warming)
    return CellPainter(local, *terrain, sheet, color * painter.ambient, places_).paintVisible();
  // Every picture gets its place in the atlas, including those that no cell in view uses yet.
  for (const Picture picture :
       {sheet.fill, sheet.top, sheet.side, sheet.plank, sheet.bottom, sheet.corner, sheet.plankEnd}) {
    local.draw(picture, picture.bounds());
  }
}

}  // namespace shabgard
