/*
 * Finds which control of a placed screen a point or a key meets. Both searches walk the list from
 * its end, where the frontmost objects stand, and return a pointer into the caller's vector, which
 * must outlive it.
 */
#include "platform/ui/touch/hit_test.h"

#include "platform/ui/image.h"
#include "platform/ui/layout/measure.h"

namespace shabgard {
namespace {

bool takesTouchAt(const Placed& placed, Vec2 point) {
  const Object& object = *placed.object;
  // A frame without area has no inverse, so it is refused before the point is turned into the
  // object's own space.
  if (!object.get<PointerTarget>() || !placed.clip.contains(point) || placed.frame.determinant() == 0)
    return false;
  const float reach = rectOf(object).reach;
  if (!placed.box().grown({reach, reach}).contains(placed.frame.inverse().point(point))) return false;
  const Image* image = object.get<Image>();
  return (!image || image->touchable) && !targetsOn(object).empty();
}

}  // namespace

std::vector<PointerTarget*> targetsOn(const Object& object) {
  std::vector<PointerTarget*> targets;
  for (const auto& component : object.components()) {
    if (component->enabled() && kindOf<PointerTarget>().includes(component->componentType())) {
      targets.push_back(static_cast<PointerTarget*>(component.get()));
    }
  }
  return targets;
}

const Placed* controlAt(const std::vector<Placed>& screen, Vec2 point) {
  for (auto placed = screen.rbegin(); placed != screen.rend(); ++placed) {
    if (takesTouchAt(*placed, point)) return &*placed;
  }
  return nullptr;
}

const Placed* controlForKey(const std::vector<Placed>& screen, Key key) {
  for (auto placed = screen.rbegin(); placed != screen.rend(); ++placed) {
    for (const PointerTarget* target : targetsOn(*placed->object)) {
      // The control must itself be hit at its origin. A covered one fails the address comparison,
      // and the search goes on behind it.
      if (target->key == key && controlAt(screen, placed->frame.origin) == &*placed) return &*placed;
    }
  }
  return nullptr;
}

}  // namespace shabgard
