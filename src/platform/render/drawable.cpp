#include "platform/render/drawable.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/painter.h"
#include "platform/scene/world.h"

namespace shabgard {

/// The drawables of a tree down to those that paint their own trees, as they came in the tree's order.
struct DrawScope {
  struct Entry {
    bool overlay;
    int order;
    size_t arrival;
    Drawable* drawable;

    auto operator<=>(const Entry&) const = default;
  };

  std::vector<Entry> entries;
  bool stale = true;
  int watching = 0;  ///< Which watch of the world it was gathered under: changes before that went unheard.

  /// Adds what `object` and all below it draw, but `except`. A disabled drawable is gathered too, and left
  /// out when painting: one that paints its tree hides all of it.
  void gather(const Object& object, bool hiddenToo, const Drawable* except = nullptr) {
    if (!object.activeSelf() && !hiddenToo) return;
    const size_t before = entries.size();
    for (const auto& component : object.components()) {
      if (!kind().includes(component->componentType()) || component.get() == except) continue;
      auto& drawable = static_cast<Drawable&>(*component);
      if (drawable.paintsTree()) entries.resize(before);
      entries.push_back({drawable.overlay(), drawable.order, entries.size(), &drawable});
      if (drawable.paintsTree()) return;
    }
    for (const auto& child : object.children()) gather(*child, hiddenToo);
  }

  /// Brings the orders up to date, and the order of the entries with them.
  void sort() {
    bool changed = false;
    for (Entry& entry : entries) {
      const bool overlay = entry.drawable->overlay();
      changed |= entry.overlay != overlay || entry.order != entry.drawable->order;
      entry.overlay = overlay;
      entry.order = entry.drawable->order;
    }
    if (changed) std::sort(entries.begin(), entries.end());
  }

  void paint(const Painter& world, const Painter& screen, bool hiddenToo) const {
    for (const Entry& entry : entries) {
      if (hiddenToo || entry.drawable->enabled()) entry.drawable->paint(entry.overlay ? screen : world);
    }
  }

  /// A scope painted once: gathered, sorted and painted.
  static void paintOnce(const Object& top, const Painter& world, const Painter& screen,
                        const Drawable* except = nullptr) {
    DrawScope scope;
    scope.entries.reserve(kUsualSize);
    scope.gather(top, world.warming, except);
    std::sort(scope.entries.begin(), scope.entries.end());
    scope.paint(world, screen, world.warming);
  }

  /// Gathers the scope again if the tree below has changed since, else only brings its order up to date.
  void refresh(const Object& top, const Drawable* except, int watch) {
    if (!stale && watching == watch) return sort();
    stale = false;
    watching = watch;
    entries.clear();
    gather(top, false, except);
    std::sort(entries.begin(), entries.end());
  }

  static const ComponentKind& kind() {
    static const ComponentKind& drawables = kindOf<Drawable>();
    return drawables;
  }

  static constexpr size_t kUsualSize = 32;
};

namespace {

/// Counts the times that a list began to watch a world.
int watches = 0;

/// The first drawable on `object` that paints its tree, which makes the object a scope of its own.
Drawable* scopeOf(const Object& object) {
  for (const auto& component : object.components()) {
    if (!DrawScope::kind().includes(component->componentType())) continue;
    auto& drawable = static_cast<Drawable&>(*component);
    if (drawable.paintsTree()) return &drawable;
  }
  return nullptr;
}

/// The painters of the world, lit, and of the overlays.
std::pair<Painter, Painter> scenePainters(const Painter& screen) {
  Painter lit = screen.within(worldToScreen(screen.screenSize()));
  lit.ambient = ambientLight();
  Painter overlays = screen;
  overlays.layer = AtlasLayer::kScreen;
  return {lit, overlays};
}

}  // namespace

Drawable::Drawable() = default;
Drawable::~Drawable() = default;

void paintTree(const Object& top, const Painter& painter, const Drawable* except) {
  DrawScope::paintOnce(top, painter, painter, except);
}

void paintTree(const Object& top, const Painter& world, const Painter& screen) {
  DrawScope::paintOnce(top, world, screen);
}

void paintScene(const Painter& screen) {
  DrawScope scope;
  for (const auto& top : world().tops()) {
    // What outlives scenes (a loading screen) shows at scene changes, which may rasterise.
    if (!screen.warming || !top->kept()) scope.gather(*top, screen.warming);
  }
  std::sort(scope.entries.begin(), scope.entries.end());
  const auto [lit, overlays] = scenePainters(screen);
  scope.paint(lit, overlays, screen.warming);
}

KeptDrawables::KeptDrawables() : scene_(std::make_unique<DrawScope>()) {}

KeptDrawables::~KeptDrawables() {
  if (World::exists() && world().treeWatcher() == this) world().watchTree(nullptr);
}

void KeptDrawables::watch() {
  if (world().treeWatcher() == this) return;
  world().watchTree(this);
  scene_->stale = true;
  ++watches;
}

void KeptDrawables::paint(const Painter& screen) {
  watch();
  DrawScope& scope = *scene_;
  if (scope.stale) {
    scope.stale = false;
    scope.entries.clear();
    for (const auto& top : world().tops()) scope.gather(*top, false);
    std::sort(scope.entries.begin(), scope.entries.end());
  } else {
    scope.sort();
  }
  const auto [lit, overlays] = scenePainters(screen);
  scope.paint(lit, overlays, false);
}

void KeptDrawables::paintTree(const Object& top, const Painter& painter, Drawable& except) {
  // Unwatched, no change would be heard of.
  if (!World::exists() || !world().treeWatcher()) return DrawScope::paintOnce(top, painter, painter, &except);
  if (!except.scope_) except.scope_ = std::make_unique<DrawScope>();
  except.scope_->refresh(top, &except, watches);
  except.scope_->paint(painter, painter, false);
}

// The change lies in the scope of the object itself, if it has one, and in the one around it.
void KeptDrawables::treeChanged(const Object& where) {
  if (Drawable* own = scopeOf(where); own && own->scope_) own->scope_->stale = true;
  for (const Object* above = where.parent(); above; above = above->parent()) {
    if (Drawable* around = scopeOf(*above)) {
      if (around->scope_) around->scope_->stale = true;
      return;
    }
  }
  scene_->stale = true;
}

void DrawGroup::paint(const Painter& painter) {
  const Bounds reach = Bounds::around({}, Vec2{radius, radius} * 2);
  if (radius > 0 && !painter.within(object().toWorld()).sees(reach)) return;
  Painter tinted = painter;
  tinted.tint = painter.tint * color;
  if (painter.warming) return shabgard::paintTree(object(), tinted, this);
  KeptDrawables::paintTree(object(), tinted, *this);
}

}  // namespace shabgard
