/*
 * Turns pictures, tiles and plain fills into textured convex polygons on a draw list. Picture
 * calls go through `forEachLayer`, which gets the atlas regions of the picture, its mask and its
 * detail from the cache and hands each to a callback that builds polygons in local coordinates.
 * The path ends in `emit`, which transforms a polygon, cuts it to the clip and adds its vertices.
 * While `warming` is set the same path runs but stops short of the draw list, so that pictures get
 * their places in the atlas and nothing is drawn.
 */
#include "platform/render/painter.h"

#include "platform/render/art/svg_sheet.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"
#include "platform/render/paint/picture_cache.h"
#include "platform/render/paint/polygon.h"

namespace shabgard {
namespace {

constexpr uint64_t kWhiteKey = ~uint64_t{0};
/// Tiles that have shrunk to specks are not worth drawing.
constexpr float kMostTiles = 4096;

// The upright box around `area` once `frame` has moved it. Absolute values add up the reach of
// both axes, so a square of side 2 turned by 45 degrees gets a box of side 2.83.
Bounds boundsIn(const Affine& frame, const Bounds& area) {
  const Vec2 half = area.size() / 2;
  const Vec2 reach{std::abs(frame.xAxis.x * half.x) + std::abs(frame.yAxis.x * half.y),
                   std::abs(frame.xAxis.y * half.x) + std::abs(frame.yAxis.y * half.y)};
  return Bounds::around(frame.point(area.center()), reach * 2);
}

/// The resolution that serves both axes. A picture drawn out along one (a gradient, a beam) needs no more
/// pixels for that.
float densityOf(const Affine& frame, Vec2 stretch) {
  // The geometric mean of the two scales, held to twice the smaller: scales of 100 and 1 have a
  // mean of 10 but give 2.
  const float mean = std::sqrt(std::abs(frame.determinant() * stretch.x * stretch.y));
  const float least =
      std::min(frame.xAxis.length() * std::abs(stretch.x), frame.yAxis.length() * std::abs(stretch.y));
  return std::min(mean, 2 * least);
}

Vec2 stretchOf(Picture picture, const Bounds& area) {
  return {area.size().x / picture.size().x, area.size().y / picture.size().y};
}

}  // namespace

Painter::Painter(DrawList& list, Atlas& atlas, Vec2 screenSize)
    : list_(&list), atlas_(&atlas), screenSize_(screenSize), clip_{{}, screenSize} {}

// The copy keeps its clip, which is in screen coordinates and so holds under the new transform
// too.
Painter Painter::within(const Affine& frame) const {
  Painter inner = *this;
  inner.transform = transform * frame;
  return inner;
}

// Clips only ever shrink, and a turned area clips to its upright box on the screen.
void Painter::clipTo(const Bounds& area) { clip_ = clip_.intersection(onScreen(area)); }

float Painter::pixelsPerUnit() const { return std::sqrt(std::abs(transform.determinant())); }
Bounds Painter::visibleArea() const { return boundsIn(transform.inverse(), clip_); }
Bounds Painter::onScreen(const Bounds& area) const { return boundsIn(transform, area); }
bool Painter::sees(const Bounds& area) const { return warming || onScreen(area).overlaps(clip_); }

void Painter::fill(const Bounds& area, Color color) const { draw(white(), area, color); }

template <class Draw>
void Painter::forEachLayer(Picture picture, Vec2 stretch, Color color, const Finish& finish,
                           Draw draw) const {
  color = color * finish.color;
  // Warming goes on even for an invisible colour, as the picture may be faded in later and should
  // have its place by then.
  if (!warming && color.a * tint.a <= 0) return;
  // What is made while warming gets room for the camera's zoom; a later lookup is content with a
  // narrower fit.
  const Sharpness sharpness{densityOf(transform, stretch), warming};
  const auto slot = [this](int index) { return places ? &places->slots[index] : nullptr; };
  draw(cachedPicture(*atlas_, picture, finish, sharpness, {}, layer, slot(0)), color);
  if (finish.mask)
    draw(cachedPicture(*atlas_, picture, finish, sharpness, finish.mask, layer, slot(1)), color);
  if (finish.detail) {
    // The detail takes its own colour under the ambient light, not the picture's colour, but fades
    // along with it through the alpha.
    const Color detailColor = (finish.detailColor * ambient).withAlpha(finish.detailColor.a * color.a);
    draw(cachedPicture(*atlas_, picture, finish, sharpness, finish.detail, layer, slot(2)), detailColor);
  }
}

void Painter::draw(Picture picture, const Bounds& area, Color color, const Material& material) const {
  // A shifted picture has to wrap round within its area, so it is drawn as a tiling whose tile is
  // the area itself.
  if (picture && material->offset != Vec2{}) return tile(picture, area, area, color, material);
  if (picture) drawWithin(picture, area, nullptr, color, *material);
}

void Painter::drawPart(Picture picture, const Bounds& area, std::span<const Vec2> outline, Color color,
                       const Material& material) const {
  Polygon part(outline);
  // The outline comes in fractions of the area: 0.5 on an area from 10 to 30 becomes 20.
  for (auto& corner : part.corners()) corner.at = area.min + corner.at * area.size();
  if (picture) return drawWithin(picture, area, &part, color, *material);
  emit(part, white(), color, material->additive);
}

void Painter::drawWithin(Picture picture, const Bounds& area, const Polygon* outline, Color color,
                         const Finish& finish) const {
  if (area.empty() || !sees(area)) return;
  // The borders of a sliced picture keep their own size however far the area is drawn out, so the
  // sharpness ignores the area.
  const bool sliced = picture.art().slice > 0;
  forEachLayer(picture, sliced ? Vec2{1, 1} : stretchOf(picture, area), color, finish,
               [&](Region region, Color shade) {
                 if (sliced) return drawSliced(region, picture, area, outline, shade, finish.additive);
                 Polygon piece = outline ? *outline : Polygon(area);
                 if (outline) piece.map(area);
                 emit(piece, region, shade, finish.additive);
               });
}

void Painter::drawSliced(const Region& region, Picture picture, const Bounds& area, const Polygon* outline,
                         Color color, bool additive) const {
  const float slice = picture.art().slice;
  // Halving stops opposite borders from overlapping. With a slice of 10, an area 100 wide has
  // lines at 0, 10, 90 and 100; one 12 wide has them at 0, 6, 6 and 12, and its middle column has
  // no width.
  const float border = std::min({slice, area.size().x / 2, area.size().y / 2});
  const Vec2 fraction{slice / picture.size().x, slice / picture.size().y};
  const Vec2 lines[] = {area.min, area.min + Vec2{border, border}, area.max - Vec2{border, border}, area.max};
  const Vec2 sourceLines[] = {{0, 0}, fraction, Vec2{1, 1} - fraction, {1, 1}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cellOf = [&](const Vec2* grid) {
        return Bounds{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
      };
      const Bounds cell = cellOf(lines);
      if (cell.empty()) continue;
      Polygon piece = outline ? *outline : Polygon(cell);
      if (outline) piece.cutTo(cell);
      // Mapping comes after the cut and sets every corner afresh, so an outline needs no picture
      // coordinates of its own.
      piece.map(cell, cellOf(sourceLines));
      emit(piece, region, color, additive);
    }
  }
}

void Painter::tile(Picture picture, const Bounds& tile, const Bounds& area, Color color,
                   const Material& material) const {
  const Vec2 outline[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  this->tile(picture, tile, outline, color, material);
}

void Painter::tile(Picture picture, const Bounds& tile, std::span<const Vec2> outline, Color color,
                   const Material& material) const {
  const Polygon whole(outline);
  if (!picture || tile.empty() || !sees(whole.bounds())) return;
  const Vec2 size = tile.size();
  // Whole tiles of offset change nothing and are dropped: an offset of 2.25 on tiles 10 wide moves
  // the start back by 2.5.
  const Vec2 start =
      tile.min - size * Vec2{std::fmod(material->offset.x, 1.f), std::fmod(material->offset.y, 1.f)};
  const Bounds shown = whole.bounds().intersection(visibleArea());
  // Only tiles that touch the visible part are visited. With a start of 0 and tiles of 10, a
  // stretch from 12 to 37 gives columns 1 up to but not including 4.
  const Vec2 first{std::floor((shown.min.x - start.x) / size.x),
                   std::floor((shown.min.y - start.y) / size.y)};
  const Vec2 end{std::ceil((shown.max.x - start.x) / size.x), std::ceil((shown.max.y - start.y) / size.y)};

  forEachLayer(picture, stretchOf(picture, tile), color, *material, [&](Region region, Color shade) {
    // Tested in here, after the cache lookup, so that warming still has the tile's picture made.
    if (warming || (end.x - first.x) * (end.y - first.y) > kMostTiles) return;
    for (float row = first.y; row < end.y; ++row) {
      for (float column = first.x; column < end.x; ++column) {
        // Both edges are reckoned from `start`, not summed up, so that neighbours share exactly
        // the same number and no seam opens.
        const Bounds cell{start + size * Vec2{column, row}, start + size * Vec2{column + 1, row + 1}};
        Polygon piece = whole;
        piece.cutTo(cell);
        piece.map(cell);
        emit(piece, region, shade, material->additive);
      }
    }
  });
}

Region Painter::regionOf(Picture picture, const Material& material) const {
  return picture
             ? cachedPicture(*atlas_, picture, *material, {densityOf(transform, {1, 1}), warming}, {}, layer)
             : white();
}

// The pointer leads into the atlas's own list for this key and layer, so it must not be kept
// across an `addBitmap` of the same key.
const Region* Painter::findBitmap(uint64_t key) const {
  const std::vector<Atlas::Entry>& entries = atlas_->entries(key, layer);
  return entries.empty() ? nullptr : &entries.front().region;
}

Region Painter::addBitmap(uint64_t key, Bitmap bitmap) const {
  // Read before the bitmap is moved into the maker.
  const int width = bitmap.width, height = bitmap.height;
  const Region region = atlas_->add(
      width, height, [bitmap = std::move(bitmap)] { return bitmap; }, layer);
  // Replaces what the key had before. The density of 1 is nominal, since `findBitmap` takes the
  // first entry without comparing.
  atlas_->entries(key, layer) = {{1, region}};
  return region;
}

Region Painter::white() const {
  const Region* known = findBitmap(kWhiteKey);
  return known ? *known : addBitmap(kWhiteKey, Bitmap(1, 1, premultiplied({})));
}

void Painter::draw(const Region& region, const Bounds& area, Color color, bool additive) const {
  emit(Polygon(area), region, color, additive);
}

void Painter::drawQuad(const Region& region, const Vec2 (&corners)[4], Color color, bool additive) const {
  // The empty bounds lend only their picture coordinates, so the corners must come in the same
  // order: bottom left, bottom right, top right, top left, with y up.
  Polygon quad{Bounds{}};
  for (int i = 0; i < 4; ++i) quad.corners()[i].at = corners[i];
  emit(quad, region, color, additive);
}

void Painter::emit(const Polygon& polygon, const Region& region, Color color, bool additive) const {
  Pixel shade = premultiplied(color * tint);
  if (warming || shade.a == 0) return;
  // In premultiplied colours an alpha of 0 hides nothing beneath, so the colour is purely added.
  // This has to follow the test above, which would otherwise drop every additive piece.
  if (additive) shade.a = 0;

  const std::span<const Polygon::Corner> corners = polygon.corners();
  if (corners.empty()) return;
  // Placed on the screen in one pass, into the vertices; a piece wholly inside the clip, as most are, goes on
  // as it is.
  struct Uninitialised {  // as the corners are written before they are read
    Uninitialised() {}
    union {
      Vertex at[Polygon::kCapacity];
    };
  } room;
  Vertex* const vertices = room.at;
  const auto place = [&](size_t index) {
    const Vec2 at = transform.point(corners[index].at);
    vertices[index].x = at.x;
    vertices[index].y = at.y;
    return at;
  };
  Bounds extent{place(0), {}};
  extent.max = extent.min;
  for (size_t i = 1; i < corners.size(); ++i) extent = extent.including(place(i));
  const Bounds shown = extent.intersection(clip_);
  if (shown.empty() || !std::isfinite(extent.size().x + extent.size().y)) return;

  const auto put = [&](int index, Vec2 at, Vec2 onPicture) {
    // Here y turns from up to down: on a screen 600 high, 100 becomes 500. The picture's bottom,
    // 0, takes `v1` for the same reason.
    vertices[index] = {at.x, screenSize_.y - at.y, mix(region.u0, region.u1, onPicture.x),
                       mix(region.v1, region.v0, onPicture.y), shade};
  };
  int count = static_cast<int>(corners.size());
  if (shown == extent) {
    for (int i = 0; i < count; ++i) put(i, {vertices[i].x, vertices[i].y}, corners[i].onPicture);
  } else {
    Polygon cut = polygon;
    for (int i = 0; i < count; ++i) cut.corners()[i].at = {vertices[i].x, vertices[i].y};
    // Each of the four edges can add a corner to a convex piece, which the capacity allows for.
    // Picture coordinates are interpolated at the cuts, so the picture is cropped and not
    // squeezed.
    cut.cutTo(clip_);
    count = 0;
    for (const auto& [at, onPicture] : cut.corners()) put(count++, at, onPicture);
  }
  list_->addConvex(region.page, vertices, count);
}

}  // namespace shabgard
