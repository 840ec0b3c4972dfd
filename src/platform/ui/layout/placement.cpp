/*
 * Works out where the objects of a canvas stand by walking down the tree, each child starting from
 * its parent's frame, clip and tint. Drawing goes through placeScreen, which sorts the canvases
 * and lets placeTree collect what shows, while placeOnScreen climbs from one object to its canvas
 * and places that chain on the way back down. Both share placeChildren, so they agree on slots and
 * scrolling. Placing the children of a Scroll also refreshes its range and offset.
 */
#include "platform/ui/layout/placement.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fade.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/layout/measure.h"
#include "platform/ui/scroll.h"
#include "platform/ui/stage.h"

namespace shabgard {
namespace {

/// How far a row's badges and glows may stick out of it, as a share of its size.
constexpr float kOverhang = 0.25f;

Placed placeChild(Object& child, const Placed& parent, Bounds slot) {
  const Rect& rect = rectOf(child);
  const Bounds room = rect.margin.inside(slot);
  // In a room 200 wide around 0, a right anchor (0.5) lands at x = 100.
  const Vec2 anchor = room.center() + room.size() * rect.anchorPoint() + child.localPosition();

  Placed placed = parent;
  placed.object = &child;
  placed.size = boxSize(child, slot.size());
  placed.frame = parent.frame * Affine::of(anchor, child.localAngle(), child.scale());
  // Moves the middle so that the box's own anchor point lies on the anchor: a box 40 wide anchored
  // right at 100 gets its middle at 80. Going through the frame turns and scales the shift too, so
  // the child turns about that point.
  if (!rect.centered) placed.frame.origin = placed.frame.point(-placed.size * rect.anchorPoint());
  return restyled(placed);
}

/// Calls `visit` with each shown child and whether it can be seen.
template <class Visit>
void placeChildren(Placed parent, Visit visit) {
  const Object& object = *parent.object;
  if (object.children().empty() || object.get<Stage>()) return;

  Bounds area = parent.box();
  Scroll* scroll = object.get<Scroll>();
  if (scroll) {
    area = scroll->contentArea(parent.size);
    // The parent is a copy, so the narrower clip reaches the children but not the scrolling object
    // itself.
    parent.clip = parent.clip.intersection(parent.onScreen());
  }
  const Layout* layout = enabledOn<Layout>(object);
  const std::vector<Bounds> slots = layout ? layout->slots(area) : std::vector<Bounds>();

  size_t nextSlot = 0;
  for (const auto& child : object.children()) {
    if (!takesPart(*child)) continue;
    // A floating child takes the parent's whole box and uses up no slot, so the layout must give
    // one slot for each of the others, in child order.
    const Bounds slot = rectOf(*child).floating ? parent.box() : layout ? slots[nextSlot++] : area;
    const Placed placed = placeChild(*child, parent, slot);
    const Bounds seen = placed.onScreen();
    visit(placed, !scroll || seen.grown(seen.size() * kOverhang).overlaps(parent.clip));
  }
}

/// The object's place among its siblings, after that of each parent: these sort as the tree is drawn.
std::vector<size_t> placeInTree(const Object& object) {
  const Object* parent = object.parent();
  const auto& siblings = parent ? parent->children() : world().tops();
  std::vector<size_t> places = parent ? placeInTree(*parent) : std::vector<size_t>();
  // Places compare from the root down: {0} comes before its child {0, 2}, and that before {1}.
  places.push_back(std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get) - siblings.begin());
  return places;
}

bool liesBehind(const Canvas* a, const Canvas* b) {
  return a->order != b->order ? a->order < b->order : placeInTree(a->object()) < placeInTree(b->object());
}

}  // namespace

// Adds up what both sides span on each axis: a 100 by 40 box turned by 90 degrees gives 40 by 100.
Bounds Placed::onScreen() const {
  const Vec2 across = frame.xAxis * size.x;
  const Vec2 up = frame.yAxis * size.y;
  return Bounds::around(frame.origin,
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Placed restyled(Placed placed) {
  if (const Button* button = enabledOn<Button>(*placed.object)) button->restyle(placed);
  if (const Fade* fade = enabledOn<Fade>(*placed.object)) placed.tint.a *= clamp01(fade->alpha);
  if (const Appear* appear = enabledOn<Appear>(*placed.object)) appear->restyle(placed);
  return placed;
}

void placeTree(const Placed& root, std::vector<Placed>& placed) {
  placed.push_back(root);
  placeChildren(root, [&](const Placed& child, bool seen) {
    if (seen) placeTree(child, placed);
  });
}

std::vector<Placed> placeScreen(Vec2 screenSize) {
  std::vector<Canvas*> canvases = all<Canvas>();
  std::erase_if(canvases, [](const Canvas* canvas) { return canvas->world || !canvas->enabled(); });
  std::ranges::sort(canvases, liesBehind);

  std::vector<Placed> placed;
  for (const Canvas* canvas : canvases) placeTree(canvas->onScreen(screenSize), placed);
  return placed;
}

std::optional<Placed> placeOnScreen(const Object& object, Vec2 screenSize) {
  if (!object.active()) return {};
  if (const Canvas* canvas = object.get<Canvas>()) {
    if (canvas->world || !canvas->enabled()) return {};
    return canvas->onScreen(screenSize);
  }
  const std::optional<Placed> parent =
      object.parent() ? placeOnScreen(*object.parent(), screenSize) : std::nullopt;
  if (!parent) return {};

  std::optional<Placed> found;
  // Places all the siblings, since a slot depends on those before it, and ignores whether the
  // child can be seen.
  placeChildren(*parent, [&](const Placed& child, bool) {
    if (child.object == &object) found = child;
  });
  return found;
}

}  // namespace shabgard
