#pragma once

#include <optional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/scene/component.h"

namespace shabgard::bot {

/// What a level is made of at this moment, reduced to upright boxes: a slope counts as half a cell.
class Ground {
 public:
  static constexpr float kCell = 4;

  enum class Kind { Solid, Ledge, Deadly };
  struct Block {
    Bounds bounds;
    Kind kind;
    Ref<Object> carrier;  ///< Set for what is no terrain, and may move.
    bool slope = false;
  };
  /// A place to stand on, in the middle of a column.
  struct Spot {
    Vec2 at;
    int column;
    int stretch;  ///< Shared by all spots that a walk connects.
    const Block* floor;
  };

  /// Surveys the current scene.
  Ground();
  Ground(const Ground&) = delete;

  static int columnOf(float x);
  const std::vector<Spot>& spots() const { return spots_; }
  /// The indices of a column's spots.
  const std::vector<int>& spotsIn(int column) const;
  std::optional<int> spotUnder(Vec2 feet) const;
  bool canWalk(const Spot& from, const Spot& to) const;

  /// A block of that kind that a hero with his feet there would overlap.
  const Block* touching(Vec2 feet, Kind kind) const;
  /// The highest surface that feet sinking from `from` to `to` come to rest on.
  const Block* landing(Vec2 from, float to) const;
  float bottom() const { return bottom_; }

 private:
  struct Column {
    std::vector<const Block*> blocks;  ///< All that a hero in this column can touch.
    std::vector<int> spots;
  };

  void surveyTerrain();
  void surveyObjects();
  void findSpots();
  const Column& column(int index) const;

  std::vector<Block> blocks_;
  std::vector<Spot> spots_;
  std::vector<Column> columns_;
  int firstColumn_ = 0;
  float bottom_ = 0;
};

}  // namespace shabgard::bot
