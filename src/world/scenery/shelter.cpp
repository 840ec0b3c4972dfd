/*
 * Finds the highest rock in each map column once, at the start, so that `covers` can test a
 * particle's point with one comparison.
 */
#include "world/scenery/shelter.h"

#include <cmath>

#include "platform/render/particles.h"
#include "platform/scene/object.h"

namespace shabgard {

void Shelter::start() {
  auto* particles = object().get<Particles>();
  if (!ground || !particles) return;
  const CharacterMap& map = ground->map;
  cell_ = ground->cell;
  corner_ = ground->object().position() + map.corner(0, 0, cell_);
  roofs_.assign(map.columns(), -1);
  for (int column = 0; column < map.columns(); ++column) {
    // Runs from the top row down and stops once the column has its roof.
    for (int row = map.rows() - 1; row >= 0 && roofs_[column] < 0; --row) {
      const char mark = map.at(column, row);
      if (mark == Terrain::kSolid || mark == Terrain::kRising || mark == Terrain::kFalling)
        roofs_[column] = row;
    }
  }
  particles->hiddenAt = [this](Vec2 point) { return covers(point); };
}

void Shelter::destroyed() {
  // The test holds `this`, so it must go before the component does.
  if (auto* particles = object().get<Particles>(); particles && !roofs_.empty())
    particles->hiddenAt = nullptr;
}

bool Shelter::covers(Vec2 point) const {
  // Rounds down, not toward zero: a point 2 left of the corner, with cells of 4, gives -1 and not
  // column 0.
  const auto column = static_cast<int>(std::floor((point.x - corner_.x) / cell_));
  if (column < 0 || column >= static_cast<int>(roofs_.size())) return false;
  return std::floor((point.y - corner_.y) / cell_) < roofs_[column];
}

}  // namespace shabgard
