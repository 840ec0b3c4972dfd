/*
 * Places the tree of boxes below a canvas and paints it. `paint` finds the canvas's own box, over
 * the screen or in the world, `placeTree` fills the list of boxes, and `paintPlaced` draws what
 * each object carries. While the painter is warming, hidden, disabled and transparent things take
 * the same path.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <optional>

#include "platform/render/painter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/paint/painting.h"
#include "platform/ui/scroll.h"
#include "platform/ui/stage.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr int kWorldOrder = 60;
/// How far the things on a canvas in the world may stick out of it.
constexpr Vec2 kWorldOverhang{200, 200};

/// The object's `T`; when warming, even a disabled one, which may be enabled later.
template <class T>
const T* paintedOn(const Object& object, const Painter& painter) {
  return painter.warming ? object.get<T>() : enabledOn<T>(object);
}

// The painter is a copy, so one box's clip, transform and tint do not reach the next.
void paintPlaced(const Placed& placed, Painter painter) {
  // The clip is in screen pixels, so it must be set before the box's own frame applies.
  painter.transform = {};
  painter.clipTo(placed.clip);
  painter.transform = placed.frame;
  painter.tint = painter.tint * placed.tint;
  if (painter.tint.a <= 0 && !painter.warming) return;

  const Object& object = *placed.object;
  if (const Image* image = paintedOn<Image>(object, painter)) paintImage(*image, placed.size, painter);
  if (const Text* text = paintedOn<Text>(object, painter)) paintText(*text, placed.size, painter);
  if (const Scroll* scroll = enabledOn<Scroll>(object)) paintScrollBar(*scroll, placed.size, painter);
  if (const Stage* stage = enabledOn<Stage>(object)) {
    // The inverse cancels the stage object's own place in the scene, so what hangs below it is
    // drawn relative to the box.
    paintTree(object, painter.within(Affine::of({}, 0, {kArtUnit, kArtUnit}) * object.toWorld().inverse()),
              stage);
  }
}

}  // namespace

float canvasScale(Vec2 screenSize) {
  // The tighter side decides: 2400 by 1080 pixels give min(1.25, 1) = 1, and the canvas is then
  // 2400 by 1080 units.
  return std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y);
}

void Canvas::checkContent(const Node& fields) {
  if (world && !fields.has("order")) order = kWorldOrder;
}

Placed Canvas::onScreen(Vec2 screenSize) const {
  const float scale = canvasScale(screenSize);
  return restyled(
      {&object(), Affine::of(screenSize / 2, 0, {scale, scale}), screenSize / scale, {{}, screenSize}, {}});
}

Placed Canvas::inWorld(const Painter& painter) const {
  const Affine& pose = object().toWorld();
  // Axis lengths carry neither rotation nor sign, which keeps the box upright and unmirrored.
  const Vec2 scale = Vec2{pose.xAxis.length(), pose.yAxis.length()} / kArtUnit;
  const Affine frame = painter.transform * Affine::of(pose.origin, 0, scale);
  return restyled(
      {&object(), frame, boxSize(object(), {kUnbounded, kUnbounded}), {{}, painter.screenSize()}, {}});
}

void Canvas::paint(const Painter& painter) {
  const Placed top = world ? inWorld(painter) : onScreen(painter.screenSize());
  if (!top.onScreen().grown(kWorldOverhang).overlaps(top.clip) && !painter.warming) return;
  std::vector<Placed> placed;
  std::optional<PlacingHidden> hiddenToo;
  // Must be made before `placeTree` and live through it, or hidden children would be left out.
  if (painter.warming) hiddenToo.emplace();
  placeTree(top, placed);
  for (const Placed& each : placed) paintPlaced(each, painter);
}

}  // namespace shabgard
