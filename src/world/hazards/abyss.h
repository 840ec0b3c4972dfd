#pragma once

#include "platform/physics/terrain.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Lies under the whole level, so that whoever falls out of its map is ended there, and nowhere above the
/// lowest rock that the map draws. Its zone stands on its object, and its top is a cell below that rock.
class Abyss : public Component {
 public:
  static constexpr float kGap = 4;  ///< Between the lowest rock and the zone's top.

  Ref<Terrain> ground;
  float depth = 0;    ///< How far the map reaches below the start; 0 reads it from the map.
  float height = 20;  ///< The zone's.

  void wake() override;
  EXPOSE(ground, depth, height)
};

}  // namespace shabgard
