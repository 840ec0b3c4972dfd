#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Body;
class ShapeLink;
struct Geometry;

/// An area that collides, or as a trigger only reports what overlaps it. It belongs to the nearest `Body`
/// on its object or above, and without one it is part of the scenery. It has its object's layer, follows
/// its object's pose and scale, and every field can be changed at run time.
class Shape : public Component {
 public:
  bool trigger = false;
  Vec2 offset;
  float friction = 0.4f;  ///< Two shapes grip by the root of their product: 0 on either is ice.
  float bounce = 0;
  bool oneWay = false;    ///< Carries what comes from above and lets everything else through.
  bool reversed = false;  ///< One-way parts stop what comes from below instead.

  Body* body() const;

  /// Adds its form, without the offset.
  virtual void describe(Geometry& geometry) const = 0;
  /// False when `describe` always gives the same, so that it need not be asked at every step.
  virtual bool resizable() const { return true; }

  void enable() override;
  void disable() override;
  void destroyed() override;

  EXPOSE(trigger, offset, friction, bounce, oneWay, reversed)

 private:
  friend class Physics;

  ShapeLink* link_ = nullptr;
};

class Box : public Shape {
 public:
  Vec2 size{1, 1};

  void describe(Geometry& geometry) const override;
  EXPOSE_DERIVED(Shape, size)
};

/// Stays round under uneven scales, by taking the larger.
class Circle : public Shape {
 public:
  float radius = 0.5f;

  void describe(Geometry& geometry) const override;
  EXPOSE_DERIVED(Shape, radius)
};

/// A box whose two shorter sides are rounded off.
class Capsule : public Shape {
 public:
  Vec2 size{1, 2};

  void describe(Geometry& geometry) const override;
  EXPOSE_DERIVED(Shape, size)
};

/// The convex hull of three to eight points.
class Polygon : public Shape {
 public:
  List<Vec2> points;

  void checkContent(const Node& fields) override;
  void describe(Geometry& geometry) const override;
  EXPOSE_DERIVED(Shape, points)
};

}  // namespace shabgard
