#include "platform/render/drawable.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/painter.h"
#include "platform/scene/world.h"

namespace shabgard {
namespace {

/// Collects the drawables of some trees and paints them in order.
class Queue {
 public:
  explicit Queue(bool hiddenToo) : hiddenToo_(hiddenToo) { entries_.reserve(kUsualSize); }

  void add(const Object& object, const Drawable* except = nullptr) {
    if (!object.activeSelf() && !hiddenToo_) return;
    const size_t before = entries_.size();
    for (const auto& component : object.components()) {
      if (!kind_.includes(component->componentType()) || component.get() == except) continue;
      auto& drawable = static_cast<Drawable&>(*component);
      if (drawable.paintsTree()) entries_.resize(before);
      if (drawable.enabled() || hiddenToo_) {
        entries_.push_back({drawable.overlay(), drawable.order, entries_.size(), &drawable});
      }
      if (drawable.paintsTree()) return;
    }
    for (const auto& child : object.children()) add(*child);
  }

  void paint(const Painter& world, const Painter& screen) {
    std::sort(entries_.begin(), entries_.end());
    for (const Entry& entry : entries_) entry.drawable->paint(entry.overlay ? screen : world);
  }

 private:
  static constexpr size_t kUsualSize = 32;

  struct Entry {
    bool overlay;
    int order;
    size_t arrival;
    Drawable* drawable;

    auto operator<=>(const Entry&) const = default;
  };

  const ComponentKind& kind_ = kindOf<Drawable>();
  bool hiddenToo_;
  std::vector<Entry> entries_;
};

}  // namespace

void paintTree(const Object& top, const Painter& painter, const Drawable* except) {
  Queue queue(painter.warming);
  queue.add(top, except);
  queue.paint(painter, painter);
}

void paintTree(const Object& top, const Painter& world, const Painter& screen) {
  Queue queue(world.warming);
  queue.add(top);
  queue.paint(world, screen);
}

void paintScene(const Painter& screen) {
  Queue queue(screen.warming);
  for (const auto& top : world().tops()) {
    // What outlives scenes (a loading screen) shows at scene changes, which may rasterise.
    if (!screen.warming || !top->kept()) queue.add(*top);
  }
  Painter lit = screen.within(worldToScreen(screen.screenSize()));
  lit.ambient = ambientLight();
  Painter overlays = screen;
  overlays.layer = AtlasLayer::kScreen;
  queue.paint(lit, overlays);
}

void DrawGroup::paint(const Painter& painter) {
  const Bounds reach = Bounds::around({}, Vec2{radius, radius} * 2);
  if (radius > 0 && !painter.within(object().toWorld()).sees(reach)) return;
  Painter tinted = painter;
  tinted.tint = painter.tint * color;
  paintTree(object(), tinted, this);
}

}  // namespace shabgard
