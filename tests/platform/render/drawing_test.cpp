/*
 * Checks what reaches the pixels: colours, draw order, batching, atlas packing and the parts of a
 * frame that are drawn again or left out. The tests with a scene place objects from YAML, let the
 * screen compose or capture them, and read the result back in world units. The later ones need no
 * scene: a Painter fills a DrawList and an Atlas by hand, and a SoftwareDisplay turns both into a
 * frame. The OpaqueRows tests go lower still and compare the claimed rectangles with texels worked
 * out in the test itself.
 */
#include "platform/render/camera.h"
#include "platform/render/display/opaque_rows.h"
#include "platform/render/display/software_display.h"
#include "platform/render/paint/atlas.h"
#include "platform/render/paint/draw_list.h"
#include "platform/render/paint/picture_cache.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

#include <tuple>

namespace shabgard {
namespace {

// Laid out as rgbOf packs a pixel, red in the high byte, so that the two compare as plain ints.
constexpr int kBlack = 0x000000, kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// Alpha is dropped, so a clear pixel and an opaque black one both come out as 0x000000.
int rgbOf(Pixel pixel) { return pixel.r << 16 | pixel.g << 8 | pixel.b; }

/// A small black screen, ten pixels to the unit.
class Drawing : public EmptySceneTest {
 protected:
  // At ten pixels to the unit, 320 pixels show 32 units: with the camera at the origin, a test can
  // look at points from -16 to 16 on both axes.
  Drawing() {
    screen().resize(320, 320);
    place("Camera: {background: '#000000'}");
  }

  // World y runs up and the frame's rows run down, so y is turned over: the point (0, 0.5) is at y
  // 165 on the screen and is read from row 155. The point must lie inside the view, above its
  // bottom edge, where the row would be 320, one past the last. Each call captures afresh and so
  // sees changes made since the one before.
  int colorAt(Vec2 world) {
    const Vec2 at = worldToScreen(screen().size()).point(world);
    return rgbOf(screen().capture().at(static_cast<int>(at.x), static_cast<int>(screen().size().y - at.y)));
  }
};

TEST_F(Drawing, SpritesShowTheirArt) {
  // The points are chosen so that a feature that did nothing would give another colour. A turn of
  // 90 degrees carries the blue right half to the top, hence blue at (0, 0.5). Merely stretched to
  // 8 units, the picture would be red everywhere left of its middle, so the blue at -1.5 can come
  // only from a repeated tile. The additive case expects 0xffff00, as green added to red leaves
  // the red in place.
  const struct {
    const char* object;
    Vec2 at;
    int color;
  } cases[] = {
      {"Sprite: {picture: swatches/halves}", {-0.5f, 0}, kRed},
      {"Sprite: {picture: swatches/halves}", {0.5f, 0}, kBlue},
      {"Sprite: {picture: swatches/halves, flipX: true}", {0.5f, 0}, kRed},
      {"{angle: 90, Sprite: {picture: swatches/halves}}", {0, 0.5f}, kBlue},
      {"Sprite: {picture: swatches/gradient}", {0, 0.5f}, kRed},
      {"Sprite: {picture: swatches/gradient}", {0, -0.5f}, kBlue},
      {"Sprite: {picture: swatches/halves, size: [8, 0]}", {-2.5f, 0}, kRed},
      {"Sprite: {picture: swatches/halves, size: [8, 0], tiled: true}", {-1.5f, 0}, kBlue},
      {"Sprite: {picture: swatches/halves, material: {offset: [0.5, 0]}}", {-0.5f, 0}, kBlue},
      {"Sprite: {picture: swatches/halves, material: swatches/green}", {-0.5f, 0}, kGreen},
      {"Sprite: {picture: swatches/left, material: {mask: swatches/halves}}", {-0.5f, 0}, kRed},
      {"Sprite: {picture: swatches/left, material: {mask: swatches/halves}}", {0.5f, 0}, kBlack},
      {"Sprite: {picture: swatches/disc, color: '#ff0000', material: {detail: swatches/left, detailColor: "
       "'#00ff00'}}",
       {-0.5f, 0},
       kGreen},
      {"Sprite: [{picture: swatches/halves}, {picture: swatches/disc, color: '#00ff00', material: {additive: "
       "true}}]",
       {-0.5f, 0},
       kRed | kGreen},
      {"{Light: {color: '#00ff00'}, Sprite: {picture: swatches/disc}}", {}, kGreen},
      {"{Light: {color: '#00ff00'}, Sprite: {picture: swatches/disc, lit: false}}", {}, kWhite},
      {"{DrawGroup: {color: '#0000ff'}, children: [{Sprite: {picture: swatches/disc}}]}", {}, kBlue},
  };
  for (const auto& each : cases) {
    Object& object = place(each.object);
    EXPECT_EQ(colorAt(each.at), each.color) << each.object;
    // The cases share the middle of one scene, so an object left showing would cover the next one,
    // or light it.
    object.hide();
  }
}

// The child's order of 99 counts only against its sibling, where it puts green on top. Against the
// loose red square the group's own order decides: 1 is below 2, so red shows. At 2 the orders tie,
// and the group, placed later, is drawn over the square.
TEST_F(Drawing, AGroupSortsAsOne) {
  place("Sprite: {picture: swatches/square, color: '#ff0000', order: 2}");
  Object& group = place(R"(
    DrawGroup: {order: 1}
    children: [{Sprite: {picture: swatches/square, color: '#00ff00', order: 99}}, {Sprite: {picture: swatches/square}}])");
  EXPECT_EQ(colorAt({}), kRed);
  group.get<DrawGroup>()->order = 2;
  EXPECT_EQ(colorAt({}), kGreen);
}

// The kept list is gathered anew only in the parts of the tree that change; it must draw what a list
// gathered from the whole tree draws, through every kind of change.
TEST_F(Drawing, TheKeptListDrawsWhatTheWholeTreeHolds) {
  // Both lists use the screen's atlas, since texture coordinates from two atlases could not be
  // compared. The count is asserted first to keep the index within both lists. A failed ASSERT
  // returns from this lambda alone, so the test goes on to the later changes.
  const auto sameAsGathered = [&](const char* after) {
    const std::vector<Vertex> kept = screen().compose().vertices;
    DrawList gathered;
    paintScene(Painter(gathered, screen().atlas(), screen().size()));
    ASSERT_EQ(kept.size(), gathered.vertices.size()) << after;
    for (size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(std::tie(kept[i].x, kept[i].y, kept[i].u, kept[i].v, kept[i].color),
                std::tie(gathered.vertices[i].x, gathered.vertices[i].y, gathered.vertices[i].u,
                         gathered.vertices[i].v, gathered.vertices[i].color))
          << after << ", vertex " << i;
    }
  };
  Object& loose = place("{at: [2, 0], Sprite: {picture: swatches/square, color: '#ff0000', order: 3}}");
  Object& group = place(R"(
    DrawGroup: {order: 1}
    children: [{name: A, Sprite: {picture: swatches/halves, order: 5}}, {name: B, Sprite: {picture: swatches/disc}}])");
  frames(1);
  sameAsGathered("the start");
  // From here no frame runs between a change and its check, except after the destruction, so
  // compose() has to notice each change by itself.
  group.child("A")->hide();
  sameAsGathered("a hidden child");
  group.child("A")->show();
  loose.setParent(&group);
  sameAsGathered("a sprite moved into the group");
  group.child("B")->get<Sprite>()->setEnabled(false);
  sameAsGathered("a disabled sprite");
  group.get<DrawGroup>()->order = 9;
  loose.get<Sprite>()->order = -1;
  sameAsGathered("new orders");
  // B keeps its disabled sprite and gets a second one, so one object now holds two components of
  // the same type.
  group.child("B")->add<Sprite>().picture = Picture::named("swatches/square");
  sameAsGathered("a sprite added");
  group.child("A")->destroy();
  // Destruction takes effect only at the end of a frame; without this one, A would still be in the
  // tree.
  frames(1);
  sameAsGathered("a destroyed child");
  group.hide();
  sameAsGathered("a hidden group");
}

// The software display draws again only the bands of rows that changed, and comes to the same frame.
TEST_F(Drawing, TheSoftwareDisplayRedrawsOnlyWhatChanged) {
  Object& moving = place("Sprite: {picture: swatches/disc}");
  place("{at: [0, 8], Sprite: {picture: swatches/square, color: '#00ff00'}}");
  frames(1);
  SoftwareDisplay display;
  // Composes anew at each call, so the display has to find out what changed by comparing with what
  // it drew before.
  const auto draw = [&] { display.draw(screen().compose(), screen().atlas(), 320, 320); };
  draw();
  EXPECT_EQ(display.bandsDrawn(), display.bandCount());
  draw();
  EXPECT_EQ(display.bandsDrawn(), 0);
  // Three pixels right and fifty down. The bands of the old place and of the new one both need
  // drawing; the green square, 80 pixels above the middle, is touched by neither.
  moving.setPosition({0.3f, -5});
  draw();
  EXPECT_GT(display.bandsDrawn(), 0);
  EXPECT_LT(display.bandsDrawn(), display.bandCount() / 2) << "the square above stayed where it was";

  // Another size draws everything again.
  const std::vector<Pixel> patched = display.frame().pixels;
  // A draw at 320 by 300 makes the next one, at 320 by 320, differ in size from the one before it,
  // which forces a full redraw. The scene has not changed, so that full frame must equal the
  // patched one pixel for pixel.
  display.draw(screen().compose(), screen().atlas(), 320, 300);
  draw();
  EXPECT_EQ(display.bandsDrawn(), display.bandCount());
  EXPECT_TRUE(display.frame().pixels == patched);
}

TEST_F(Drawing, AnOwnMaterialLeavesTheSharedOneAlone) {
  place("{at: [5, 0], Sprite: {picture: swatches/halves, material: swatches/green}}");
  Object& original = place("Sprite: {picture: swatches/halves, material: swatches/green}");
  // The original takes its own material first, so the copy is made from a sprite that already has
  // one; its red must not reach back into the original's blue.
  original.get<Sprite>()->material.own().c1 = Color::hex(kBlue);
  copyOf(original, {-5, 0}).get<Sprite>()->material.own().c1 = Color::hex(kRed);
  // Changed last, so that it would show in either of the other two sprites if they still followed
  // the shared material. Only the sprite at 5, which never called own(), turns white.
  Material::named("swatches/green").shared().c1 = Color::hex(kWhite);
  EXPECT_EQ(colorAt({4.5f, 0}), kWhite);
  EXPECT_EQ(colorAt({-0.5f, 0}), kBlue);
  EXPECT_EQ(colorAt({-5.5f, 0}), kRed);
}

TEST_F(Drawing, TilesAndEdgesLeaveNoSeamOrFringe) {
  // The size of 60 at scale 1.13 is about 68 units, more than the 32 in view, so white should fill
  // the screen. The odd offset and scale put the joints between tiles at fractions of a pixel,
  // where a gap would let the black background through.
  place("{at: [0.37, 0.21], scale: 1.13, Sprite: {picture: swatches/square, size: 60, tiled: true}}");
  place("{angle: 17, scale: 3, Sprite: {picture: swatches/disc}}");
  // The turned white disc lies on white, so a dark fringe at its edge would show as well. Two
  // steps below 255 are allowed for rounding.
  for (const Pixel pixel : screen().capture().pixels) ASSERT_GE(pixel.r, 253);
}

TEST_F(Drawing, TerrainFollowsItsMapAndRunsOnBeyondIt) {
  place(R"(
    TerrainArt: {sheet: swatches}
    Terrain:
      map: |
        =....
        .@./#
        #####)");
  // The points fit cells of 4 units, with the '@' centred on x = 0 and its floor at y = 0. The '/'
  // two cells to the right rises from 0 at x = 6 to 4 at x = 10: at x = 8 the slope is 2 high, so
  // 1.8 is in its green skin, while (7, 3) is in the air. The '=' has its top at 8, so 7.8 is blue
  // at x = -4. The ground goes on past the map, as at (-15, -15) and (15.5, 3.8), but the '=' does
  // not: (-8, 7.8) is black.
  const std::pair<Vec2, int> cases[] = {
      {{0, -0.2f}, kGreen}, {{0, -2}, kWhite},       {{0, 1}, kBlack},
      {{8, 1.8f}, kGreen},  {{7, 3}, kBlack},        {{-4, 7.8f}, kBlue},
      {{-15, -15}, kWhite}, {{15.5f, 3.8f}, kGreen}, {{-8, 7.8f}, kBlack},
  };
  for (const auto& [at, color] : cases) EXPECT_EQ(colorAt(at), color) << at.x << " " << at.y;
}

TEST_F(Drawing, AWarmedLevelIsOneBatchAndRasterisesNothingLater) {
  // Looked up before the warming, so that the explosion's pictures can be made ahead although none
  // is spawned until later.
  Template::named("effects/explosion");
  FollowCamera& camera = *place("FollowCamera: {}").get<FollowCamera>();
  Object& hidden = place("{active: false, Sprite: {picture: swatches/disc}}");
  Object& far = place("{at: [500, 0], Sprite: {picture: swatches/halves}}");
  // Nothing is in view yet: one sprite is inactive and the other 500 units away. The warming
  // therefore cannot rely on what a frame draws.
  EXPECT_TRUE(screen().compose().batches.empty());
  screen().warm();
  // Works off what the warming asked for, so that anything pending later comes from the changes
  // below.
  screen().capture();

  hidden.show();
  far.setPosition({});
  Template::named("effects/explosion").spawn();
  for (const float distance : {25, 33}) {
    // Set on the camera and on the one it follows alike, or the view would glide towards the new
    // distance over the five frames.
    find<Camera>()->distance = camera.distance = distance;
    frames(5);
    EXPECT_EQ(screen().compose().batches.size(), 1u);
    EXPECT_EQ(screen().atlas().pendingCount(), 0u);
  }
}

TEST_F(Drawing, AWarmedHudIsOneBatchAboveTheWorldAndRasterisesNothingWhenItChanges) {
  place("FollowCamera: {}");
  place("Sprite: {picture: swatches/disc}");
  Object& hud = place(R"(
    Canvas: {}
    children:
      - {Rect: {size: [400, 100]}, Image: {picture: swatches/square}, Text: {text: "30", size: 40, outline: 3}}
      - {name: Hidden, active: false, Rect: {size: [300, 300]}, Image: {picture: swatches/halves}})");
  screen().warm();
  screen().capture();
  // One batch for the world and one for the canvas over it.
  EXPECT_EQ(screen().compose().batches.size(), 2u);

  // None of the digits of 1987 is in the first text, "30", so the warming must have made glyphs
  // that were not yet shown.
  hud.children()[0]->get<Text>()->setText(1987);
  hud.children()[1]->show();
  frames(2);
  EXPECT_EQ(screen().compose().batches.size(), 2u);
  EXPECT_EQ(screen().atlas().pendingCount(), 0u);
}

TEST_F(Drawing, NineSlicesKeepTheirBordersUnderAClip) {
  Atlas atlas;
  DrawList list;
  Painter painter(list, atlas, {200, 100});
  painter.clipTo({{0, 0}, {150, 100}});
  painter.draw(Picture::named("swatches/frame"), {{0, 0}, {200, 100}});
  SoftwareDisplay display;
  display.draw(list, atlas, 200, 100);
  // The frame is drawn 200 pixels wide and the clip ends at 150. Blue at 149 shows that the clip
  // cuts the picture and does not squeeze it, which would bring its right border there; 150 is the
  // first column outside.
  for (const auto& [x, color] : {std::pair{5, kRed}, {12, kBlue}, {149, kBlue}, {150, kBlack}}) {
    EXPECT_EQ(rgbOf(display.frame().at(x, 50)), color) << x;
  }
}

// What an opaque quad hides is not drawn; what it does not hide, and what is drawn over it, still is.
TEST_F(Drawing, TheSoftwareDisplaySkipsOnlyWhatAnOpaqueQuadHides) {
  Atlas atlas;
  DrawList list;
  const Painter painter(list, atlas, {200, 100});
  // Colours are premultiplied by alpha: half blue is 128 with an alpha of 128, not 255.
  constexpr Pixel kOpaqueRed{255, 0, 0, 255}, kHalfBlue{0, 0, 128, 128};
  Bitmap wall(200, 100, kOpaqueRed);  // clear in its top 30 rows
  std::fill_n(wall.pixels.begin(), 200 * 30, Pixel{});
  const Region green = painter.addBitmap(1, Bitmap(4, 4, {0, 255, 0, 255}));
  const Region red = painter.addBitmap(2, std::move(wall));
  const Region blue = painter.addBitmap(3, Bitmap(4, 4, kHalfBlue));
  painter.draw(green, {{0, 0}, {200, 100}}, {});
  painter.draw(red, {{0, 0}, {200, 100}}, {});
  // The rectangle's y runs up from the bottom, so 10 to 40 is rows 60 to 90 of the frame. Row 80
  // lies in it, below the wall's clear rows. There the red keeps 255 - 128 = 127, or 0x7f, and the
  // blue adds 0x80. At x = 20 the row is left of the blue and stays pure red.
  painter.draw(blue, {{50, 10}, {150, 40}}, {});
  atlas.settle(list);
  SoftwareDisplay display;
  display.draw(list, atlas, 200, 100);
  EXPECT_EQ(rgbOf(display.frame().at(100, 10)), kGreen) << "above the wall's opaque rows";
  EXPECT_EQ(rgbOf(display.frame().at(20, 80)), kRed);
  EXPECT_EQ(rgbOf(display.frame().at(100, 80)), 0x7f0080) << "the blue over the red, not over the green";
}

// A display leaves out what a quad hides, and draws it unblended, only where its filtered colours are opaque:
// two texels in from the opaque rows, and a pixel more for the rounding.
TEST(OpaqueRows, ClaimOnlyThePixelsWhoseSamplesAreOpaque) {
  constexpr Atlas::Page kPage{128, 128};
  Bitmap bitmap(66, 66);  // a 64 x 64 picture in its gutter: opaque in its top 33 rows
  // Row 0 of the gutter and rows 1 to 32 of the picture.
  std::fill_n(bitmap.pixels.begin(), 66 * 33, Pixel{10, 20, 30, 255});
  OpaqueRows rows;
  rows.note({0, 0, 0, bitmap});
  // The picture's texels from (1, 1) to (65, texelRows + 1), one to a pixel, from the screen's corner.
  const auto quad = [&](float texelRows, uint8_t alpha) {
    // The gutter is left out of the quad but can still be read by filtering at its edges. With the
    // default of one texel to a pixel, pixel row y shows texel row y + 1.
    const float u0 = 1 / 128.f, u1 = 65 / 128.f, v0 = 1 / 128.f, v1 = (texelRows + 1) / 128.f;
    const Pixel tint{alpha, alpha, alpha, alpha};
    return std::array{Vertex{0, 0, u0, v0, tint}, Vertex{64, 0, u1, v0, tint},
                      Vertex{64, texelRows, u1, v1, tint}, Vertex{0, texelRows, u0, v1, tint}};
  };
  const PixelRect screen{0, 0, 200, 200};
  const auto covered = [&](const std::array<Vertex, 4>& q) {
    const PixelRect r = rows.coveredBy(0, kPage, q[0], q[1], q[2], q[3], screen);
    return std::tuple{r.x0, r.y0, r.x1, r.y1};
  };
  const auto wholly = [&](const std::array<Vertex, 4>& q) {
    return rows.wholly(0, kPage, q[0], q[1], q[2], q[3]);
  };

  // The far sides are exclusive. The last claimed row is 29, which shows texel row 30, two short
  // of the last opaque one, 32.
  EXPECT_EQ(covered(quad(64, 255)), std::tuple(2, 2, 62, 30));
  EXPECT_FALSE(wholly(quad(64, 255)));
  // With 31 rows the quad ends at the edge between texel rows 31 and 32, and filtering there reads
  // those two, both opaque. One row more moves the edge to rows 32 and 33, and 33 is clear.
  EXPECT_TRUE(wholly(quad(31, 255))) << "the rows above the last opaque one, and the gutter above them";
  EXPECT_FALSE(wholly(quad(32, 255))) << "filtering reads the clear row below";
  // Opaque texels are not enough: one step below full alpha in the tint and nothing is hidden.
  EXPECT_EQ(covered(quad(64, 254)), std::tuple(0, 0, 0, 0)) << "a translucent tint";

  // Noted at the same place on the page, so what was recorded for the earlier bitmap must be
  // replaced, not added to.
  rows.note({0, 0, 0, Bitmap(66, 66)});
  EXPECT_FALSE(wholly(quad(31, 255))) << "a clear bitmap written over it";
}

// A display may leave out of a large quad the pixels whose samples read clear texels alone: every other pixel
// must lie in one of the parts that it draws, and in one only, whether the quad is drawn one texel to a
// pixel, stretched, flipped or at a fraction of a pixel.
TEST(OpaqueRows, LeaveOutOnlyThePixelsThatSampleClearTexels) {
  constexpr Atlas::Page kPage{512, 512};
  constexpr int kSide = 258;  // a 256 x 256 picture in its gutter, at (100, 50) on its page
  Bitmap bitmap(kSide, kSide);
  // A block, a single texel, full-width rows and a narrow column: shapes that a coarse grid of
  // cells could miss or cut in two.
  for (const auto [x, y, w, h] :
       {std::array{70, 40, 10, 10}, {95, 130, 1, 1}, {0, 200, 258, 3}, {200, 0, 2, 90}})
    for (int row = y; row < y + h; ++row)
      std::fill_n(&bitmap.at(x, row), w,
                  Pixel{0, 0, 0, 1});  // faint, or no more than light: ink all the same
  OpaqueRows rows(/*clearCells=*/true);
  rows.note({0, 100, 50, bitmap});
  // Takes texels of the page, not of the bitmap, and counts everything outside the bitmap as
  // clear.
  const auto inkAt = [&](int s, int t) {
    return s >= 100 && s < 100 + kSide && t >= 50 && t < 50 + kSide && bitmap.at(s - 100, t - 50) != Pixel{};
  };

  struct Case {
    const char* what;
    float x, y, scale;
    bool flipped;
  };
  for (const auto& [what, x0, y0, scale, flipped] :
       {Case{"one texel to a pixel", 0, 0, 1, false}, Case{"at a fraction of a pixel", 10.4f, 3.7f, 1, false},
        Case{"flipped", 20.25f, 0, 1, true}, Case{"stretched twice", -30.6f, 5.5f, 2, false}}) {
    // The bitmap starts at (100, 50) and its gutter is one texel wide, so the picture runs from
    // 101 to 357 across and from 51 to 307 down.
    const float u0 = 101 / 512.f, u1 = 357 / 512.f, v0 = 51 / 512.f, v1 = 307 / 512.f;
    const float x1 = x0 + 256 * scale, y1 = y0 + 256 * scale;
    const Pixel tint{255, 255, 255, 255};
    const float left = flipped ? u1 : u0, right = flipped ? u0 : u1;
    const Vertex a{x0, y0, left, v0, tint}, b{x1, y0, right, v0, tint}, c{x1, y1, right, v1, tint},
        d{x0, y1, left, v1, tint};
    const PixelRect within{0, 0, 700, 600};
    std::vector<PixelRect> parts;
    ASSERT_TRUE(rows.inkedParts(0, kPage, a, b, c, d, within, parts)) << what;

    // Counts how many parts hold each pixel. A flag would not show an overlap, and a translucent
    // pixel drawn twice would be blended twice. The parts must be cut to `within`, 700 by 600, for
    // the index to stay in range.
    std::vector<int> drawn(700 * 600);
    for (const PixelRect& part : parts)
      for (int y = part.y0; y < part.y1; ++y)
        for (int x = part.x0; x < part.x1; ++x) ++drawn[y * 700 + x];
    int left_out = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 700; ++x) {
        EXPECT_LE(drawn[y * 700 + x], 1) << what << ": pixel " << x << ", " << y << " drawn twice";
        // The texels that filtering reads for the pixel's centre, if the quad covers it.
        const float s = (flipped ? 357 - (x + 0.5f - x0) / scale : 101 + (x + 0.5f - x0) / scale) - 0.5f,
                    t = 51 + (y + 0.5f - y0) / scale - 0.5f;
        // Only a pixel whose centre is inside the quad is drawn at all, so the others prove
        // nothing about what was left out.
        if (x + 0.5f < x0 || x + 0.5f > x1 || y + 0.5f < y0 || y + 0.5f > y1) continue;
        // The half taken off above moves from texel edges to texel centres, so the floor gives the
        // first of the two texels blended on each axis. Pixel 0 of the first case has s = 101 +
        // 0.5 - 0.5 = 101 and reads columns 101 and 102.
        const int s0 = static_cast<int>(std::floor(s)), t0 = static_cast<int>(std::floor(t));
        const bool inked = inkAt(s0, t0) || inkAt(s0 + 1, t0) || inkAt(s0, t0 + 1) || inkAt(s0 + 1, t0 + 1);
        if (inked) {
          EXPECT_EQ(drawn[y * 700 + x], 1) << what << ": pixel " << x << ", " << y << " left out";
        }
        left_out += !drawn[y * 700 + x];
      }
    }
    // Without this, returning the whole quad as one part would pass. Unscaled, more than 32768 of
    // its 65536 pixels must be left out.
    EXPECT_GT(left_out, 256 * 256 * scale * scale / 2) << what << ": most of the quad is clear";
  }

  std::vector<PixelRect> parts;
  const Pixel tint{255, 255, 255, 255};
  // 256 texels squeezed into 64 pixels. The answer is false, meaning that the parts cannot be
  // told, which differs from the true with no parts below, meaning that there is nothing to draw.
  const Vertex a{0, 0, 101 / 512.f, 51 / 512.f, tint}, b{64, 0, 357 / 512.f, 51 / 512.f, tint},
      c{64, 64, 357 / 512.f, 307 / 512.f, tint}, d{0, 64, 101 / 512.f, 307 / 512.f, tint};
  EXPECT_FALSE(rows.inkedParts(0, kPage, a, b, c, d, {0, 0, 64, 64}, parts)) << "four texels to a pixel";
  rows.note({0, 100, 50, Bitmap(kSide, kSide)});
  const Vertex e{0, 0, a.u, a.v, tint}, f{256, 0, b.u, b.v, tint}, g{256, 256, c.u, c.v, tint},
      h{0, 256, d.u, d.v, tint};
  EXPECT_TRUE(rows.inkedParts(0, kPage, e, f, g, h, {0, 0, 256, 256}, parts));
  EXPECT_TRUE(parts.empty()) << "a clear bitmap written over it";
}

TEST(SoftArt, TakesItsShareOfThePixelsAndIsStretchedBack) {
  const auto columns = [](const char* name) {
    Atlas atlas;
    // A region's u runs from 0 to 1 over its page, so its width times the page's gives columns of
    // texels.
    const Region region = cachedPicture(atlas, Picture::named(name), {}, {2, false});
    return std::lround((region.u1 - region.u0) * atlas.pages()[region.page].width);
  };
  // At the same density the soft picture gets half the columns of the plain one; the 1 allows for
  // rounding.
  EXPECT_NEAR(columns("swatches/soft") * 2, columns("swatches/fill"), 1);

  Atlas atlas;
  DrawList list;
  const Painter painter(list, atlas, {256, 256});
  // Fewer texels must not mean a smaller picture: it still fills the 256 pixels.
  painter.draw(Picture::named("swatches/soft"), {{0, 0}, {256, 256}});
  atlas.settle(list);
  SoftwareDisplay display;
  display.draw(list, atlas, 256, 256);
  EXPECT_EQ(rgbOf(display.frame().at(128, 128)), kRed);
}

TEST(AtlasPlacesTest, AKeptPlaceIsTheOneALookUpWouldFind) {
  const Picture picture = Picture::named("swatches/fill");
  std::vector<float> densities{1.25f, 2.5f, 1.f, 2.f, 1.6875f};  // edges, where the best one changes
  for (int step = 0; step < 80; ++step) densities.push_back(0.6f + 0.05f * step);
  Atlas atlas;
  // Makes every rasterisation beforehand. One made in the loop below could change which is the
  // best for a density between the two look-ups being compared.
  for (const float density : densities) cachedPicture(atlas, picture, {}, {density, false});
  const int revision = atlas.revision();

  const auto fields = [](const Region& region) {
    return std::tuple(region.page, region.u0, region.v0, region.u1, region.v1);
  };
  AtlasPlaces places;
  for (const float density : densities) {
    const Region found = cachedPicture(atlas, picture, {}, {density, false});
    // One slot serves all the densities in turn, so a place kept for the last density must be
    // given up as soon as another becomes the better one.
    const Region kept =
        cachedPicture(atlas, picture, {}, {density, false}, {}, AtlasLayer::kWorld, &places.slots[0]);
    EXPECT_EQ(fields(kept), fields(found)) << "at " << density;
  }
  EXPECT_EQ(atlas.revision(), revision) << "the rasterisations were all made before";
}

TEST(AtlasPacking, NoBitmapOverwritesAnother) {
  // Must not exceed 256, as each bitmap is told apart by its number in the 8-bit red channel.
  constexpr int kCount = 250;
  Atlas atlas;
  atlas.limitPageSize(1024);
  DrawList list;
  const Painter painter(list, atlas, {kCount, 1});
  Random random;
  for (int i = 0; i < kCount; ++i) {
    const Pixel own{static_cast<uint8_t>(i), 0, 0, 255};
    // Every fiftieth bitmap may be wider than the page limit of 1024, so the packing also has to
    // cope with one that fits no ordinary page.
    const int longest = i % 50 == 0 ? 1500 : 300;
    const Region region =
        painter.addBitmap(i, Bitmap(random.between(1, longest), random.between(1, 300), own));
    // Bitmap i fills column i of a frame one pixel high. Had another been written over it, that
    // column would show the other's number.
    painter.draw(region, {{i * 1.f, 0}, {i + 1.f, 1}}, {});
  }
  atlas.settle(list);
  SoftwareDisplay display;
  display.draw(list, atlas, kCount, 1);
  EXPECT_GT(atlas.pages().size(), 1u);
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(display.frame().at(i, 0).r, i);
}

// A level in play never waits for a picture: its region is passed on clear, and the bitmap once made.
TEST(AtlasInPlay, AFrameLeavesANewPictureToAHelperThread) {
  // Hides the int of the same name, as whole pixels are compared here.
  constexpr Pixel kRed{255, 0, 0, 255};
  Atlas atlas;
  std::vector<Atlas::Upload> passed;
  const auto receive = [&](const Atlas::Upload& upload) { passed.push_back(upload); };
  atlas.setInPlay(true);
  atlas.add(4, 4, [&] { return Bitmap(4, 4, kRed); });
  atlas.uploadWithoutWaiting(receive);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0].bitmap.at(2, 2), Pixel{}) << "made while the frame waited";

  atlas.upload(receive);  // as a screenshot does: it waits for what is being made
  ASSERT_EQ(passed.size(), 2u);
  EXPECT_EQ(passed[1].bitmap.at(2, 2), kRed);
  // The region handed out at first must stay good, so the finished bitmap goes where the clear one
  // went.
  EXPECT_EQ(passed[1].x, passed[0].x);
  EXPECT_EQ(passed[1].page, passed[0].page);

  atlas.setInPlay(false);
  atlas.add(4, 4, [&] { return Bitmap(4, 4, kRed); });
  atlas.uploadWithoutWaiting(receive);
  ASSERT_EQ(passed.size(), 3u);
  EXPECT_EQ(passed[2].bitmap.at(2, 2), kRed) << "out of play, a frame has all its pictures";
}

}  // namespace
}  // namespace shabgard
