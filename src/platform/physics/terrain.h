#pragma once

#include "platform/physics/shapes.h"
#include "platform/scene/character_map.h"

namespace shabgard {

/// The ground of a level, from its drawing: `#` is solid, `/` and `\` are slopes, and `=` is a thin
/// one-way ledge along the top of its cell, which triggers (shots among them) do not notice.
class Terrain : public Shape {
 public:
  static constexpr char kSolid = '#';
  static constexpr char kLedge = '=';
  static constexpr char kRising = '/';
  static constexpr char kFalling = '\\';

  CharacterMap map;
  float cell = 4;

  void describe(Geometry& geometry) const override;
  bool resizable() const override { return false; }
  EXPOSE_DERIVED(Shape, map, cell)
};

}  // namespace shabgard
