#pragma once

#include <memory>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace shabgard {

class Painter;
struct DrawScope;

/// A component that is seen. Lower orders are drawn first, and equal ones in the order of the tree.
class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  int order = 0;

  /// The painter's space is the one that `object().toWorld()` leads to; for an overlay, screen pixels.
  virtual void paint(const Painter& painter) = 0;
  /// Whether it draws the rest of its object, and all below it, itself.
  virtual bool paintsTree() const { return false; }
  /// Whether it lies on the screen, above the whole world, whatever the camera does.
  virtual bool overlay() const { return false; }

  EXPOSE(order)

 private:
  friend class KeptDrawables;
  friend class DrawGroup;

  /// For one that paints its tree: what lies below it, kept from frame to frame.
  std::unique_ptr<DrawScope> scope_;
};

/// Draws everything on and below `top` but `except`, by order.
void paintTree(const Object& top, const Painter& painter, const Drawable* except = nullptr);
/// As that, with the overlays through `screen`.
void paintTree(const Object& top, const Painter& world, const Painter& screen);

/// Draws the scene through the main camera, and the overlays above it.
void paintScene(const Painter& screen);

/// The scene's drawables in drawing order, kept from frame to frame rather than gathered from the whole tree
/// each time: a part of the list is gathered again only when an object in it is made, shown, hidden, moved
/// to another parent or destroyed, or a component is added to one or taken off. Orders and enabling are read
/// as each frame is drawn. The same pictures as `paintScene`.
class KeptDrawables final : public TreeWatcher {
 public:
  KeptDrawables();
  ~KeptDrawables();
  KeptDrawables(const KeptDrawables&) = delete;
  KeptDrawables& operator=(const KeptDrawables&) = delete;

  /// As `paintScene`; not for warming, which sees hidden things too.
  void paint(const Painter& screen);
  /// Draws `top` and all below it but `except`, which paints the tree, from the list that `except` keeps.
  static void paintTree(const Object& top, const Painter& painter, Drawable& except);

 private:
  void treeChanged(const Object& where) override;
  void watch();

  std::unique_ptr<DrawScope> scene_;
};

/// Makes an object and all below it sort as one thing, so that two figures never interleave their limbs.
/// Within it, orders count only among each other.
class DrawGroup : public Drawable {
 public:
  Color color;  ///< Multiplies all of it.
  /// When set, nothing of it lies further than this from the origin, and it is culled as a whole.
  float radius = 0;

  void paint(const Painter& painter) override;
  bool paintsTree() const override { return true; }

  EXPOSE_DERIVED(Drawable, color, radius)
};

}  // namespace shabgard
