#pragma once

#include <vector>

#include "platform/physics/terrain.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Keeps falling weather out of rooms, caves and from under overhangs: the particles on its object are not
/// drawn where the level's rock stands anywhere above them in their column.
class Shelter : public Component {
 public:
  Ref<Terrain> ground;  ///< None outside a level, where the weather falls everywhere.

  void start() override;
  void destroyed() override;
  EXPOSE(ground)

  /// Under rock, or inside it.
  bool covers(Vec2 point) const;

 private:
  std::vector<int> roofs_;  ///< The highest row of rock in each column, -1 for none.
  Vec2 corner_;             ///< Of the map's bottom left cell, in the world.
  float cell_ = 4;
};

}  // namespace shabgard
