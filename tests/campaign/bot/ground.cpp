/*
 * Turns the current scene into upright boxes and works out from them where a hero can stand, walk
 * and land. Terrain cells and objects become blocks first; these are then entered in columns one
 * cell wide, and the standing places are found column by column from left to right. Columns and
 * spots hold pointers into the list of blocks, so that list must be complete before either is
 * built. Nothing is updated later: once something has moved, a new survey is needed.
 */
#include "campaign/bot/ground.h"

#include <algorithm>

#include "platform/physics/terrain.h"
#include "platform/scene/layers.h"

namespace shabgard::bot {
namespace {

constexpr float kHalfWidth = 1.3f, kHeight = 8.8f;
// How far beside a ledge his middle may be for it to carry him; solid ground allows the full
// kHalfWidth.
constexpr float kFootHalfWidth = 0.6f;
// Lifts the hero's box off his feet, so that the floor he stands on does not count as touched.
constexpr float kSlack = 0.05f;
constexpr float kHighestStep = 0.6f;

Bounds boundsOf(const Box& box) {
  const Affine& frame = box.object().toWorld();
  // Starts from one corner and widens to the opposite one, so that the bounds come out ordered
  // even in a mirrored frame.
  const Vec2 corner = frame.point(box.offset - box.size / 2);
  return Bounds{corner, corner}.including(frame.point(box.offset + box.size / 2));
}

}  // namespace

Ground::Ground() {
  surveyTerrain();
  surveyObjects();
  if (blocks_.empty()) return;

  Bounds all = blocks_.front().bounds;
  for (const Block& block : blocks_) all = all.including(block.bounds.min).including(block.bounds.max);
  bottom_ = all.min.y;
  firstColumn_ = columnOf(all.min.x - kHalfWidth);
  columns_.resize(columnOf(all.max.x + kHalfWidth) - firstColumn_ + 1);
  for (const Block& block : blocks_) {
    // A block is entered in each column from which a hero could touch it, not just in those it
    // covers: one from x 0 to 4 goes into columns 0 and 1, because -1.3 and 5.3 round to these.
    // touching() and landing() depend on this, as they look into a single column.
    for (int i = columnOf(block.bounds.min.x - kHalfWidth); i <= columnOf(block.bounds.max.x + kHalfWidth);
         ++i) {
      columns_[i - firstColumn_].blocks.push_back(&block);
    }
  }
  findSpots();
}

// Columns are centred on multiples of the cell size, so column 1 spans x 2 to 6.
int Ground::columnOf(float x) { return static_cast<int>(std::lround(x / kCell)); }

void Ground::surveyTerrain() {
  for (const Terrain* terrain : all<Terrain>()) {
    const CharacterMap& map = terrain->map;
    for (int column = 0; column < map.columns(); ++column) {
      for (int row = 0; row < map.rows(); ++row) {
        const char mark = map.at(column, row);
        const Vec2 corner = terrain->object().position() + map.corner(column, row, kCell);
        if (mark == Terrain::kLedge) blocks_.push_back({{corner, corner + Vec2{kCell, kCell}}, Kind::Ledge});
        if (mark == Terrain::kRising || mark == Terrain::kFalling) {
          blocks_.push_back({{corner, corner + Vec2{kCell, kCell / 2}}, Kind::Solid, {}, true});
        }
        if (mark != Terrain::kSolid) continue;
        // Rows are visited upwards within a column, so the block of the cell below is the last one
        // added and can grow. Three solid cells in a stack make one block 12 high.
        if (map.at(column, row - 1) == Terrain::kSolid) {
          blocks_.back().bounds.max.y += kCell;
        } else {
          blocks_.push_back({{corner, corner + Vec2{kCell, kCell}}, Kind::Solid});
        }
      }
    }
  }
}

void Ground::surveyObjects() {
  const int groundLayer = layerNamed("ground");
  for (const Box* box : all<Box>()) {
    Object& object = box->object();
    if (!box->enabled()) continue;
    // A pit counts by its name, whatever its layer and even as a trigger.
    if (object.name() == "Pit") {
      blocks_.push_back({boundsOf(*box), Kind::Deadly});
    } else if (!box->trigger && object.layer() == groundLayer) {
      blocks_.push_back({boundsOf(*box), box->oneWay ? Kind::Ledge : Kind::Solid, object});
    }
  }
}

void Ground::findSpots() {
  for (int index = firstColumn_; index < firstColumn_ + std::ssize(columns_); ++index) {
    Column& here = columns_[index - firstColumn_];
    for (const Block* block : here.blocks) {
      // A spot begins a stretch numbered by its own index, and takes over that of a spot to its
      // left if he can walk from there. The left column is already finished, since columns are
      // visited in order.
      Spot spot{{index * kCell, block->bounds.max.y}, index, static_cast<int>(spots_.size()), block};
      if (block->kind == Kind::Deadly || spot.at.x < block->bounds.min.x || spot.at.x > block->bounds.max.x)
        continue;
      if (touching(spot.at, Kind::Solid) || touching(spot.at, Kind::Deadly)) continue;
      for (const int left : spotsIn(index - 1)) {
        if (canWalk(spots_[left], spot)) spot.stretch = spots_[left].stretch;
      }
      here.spots.push_back(static_cast<int>(spots_.size()));
      spots_.push_back(spot);
    }
  }
}

const Ground::Column& Ground::column(int index) const {
  // Static because a reference to it is returned. Columns beyond the level thus read as empty.
  static const Column kOutside;
  index -= firstColumn_;
  return index >= 0 && index < std::ssize(columns_) ? columns_[index] : kOutside;
}

const std::vector<int>& Ground::spotsIn(int index) const { return column(index).spots; }

bool Ground::canWalk(const Spot& from, const Spot& to) const {
  // This allows 0.6 between flat floors, 2.6 if one is a slope and 4.6 if both are, as a slope's
  // box has only one height for the whole cell.
  const float rise = kHighestStep + (from.floor->slope + to.floor->slope) * kCell / 2;
  const Vec2 between{(from.at.x + to.at.x) / 2, std::max(from.at.y, to.at.y)};
  return std::abs(to.at.y - from.at.y) <= rise && !touching(between, Kind::Solid);
}

std::optional<int> Ground::spotUnder(Vec2 feet) const {
  std::optional<int> nearest;
  float least = kCell;
  for (int index = columnOf(feet.x) - 1; index <= columnOf(feet.x) + 1; ++index) {
    for (const int spot : spotsIn(index)) {
      const Vec2 offset = spots_[spot].at - feet;
      // Height counts double over a flat floor: feet more than 2 above it are in the air, whereas
      // a slope accepts up to 4.
      const float apart = Vec2{offset.x, offset.y * (spots_[spot].floor->slope ? 1 : 2)}.length();
      if (apart > least) continue;
      least = apart;
      nearest = spot;
    }
  }
  return nearest;
}

const Ground::Block* Ground::touching(Vec2 feet, Kind kind) const {
  const Bounds hero{feet + Vec2{-kHalfWidth, kSlack}, feet + Vec2{kHalfWidth, kHeight}};
  for (const Block* block : column(columnOf(feet.x)).blocks) {
    if (block->kind == kind && block->bounds.overlaps(hero)) return block;
  }
  return nullptr;
}

const Ground::Block* Ground::landing(Vec2 from, float to) const {
  const Block* highest = nullptr;
  for (const Block* block : column(columnOf(from.x)).blocks) {
    const Bounds& box = block->bounds;
    const float reach = block->kind == Kind::Solid ? kHalfWidth : kFootHalfWidth;
    if (block->kind == Kind::Deadly || from.x < box.min.x - reach || from.x > box.max.x + reach) continue;
    // A surface above the starting feet cannot catch him, and one below `to` is not reached yet.
    if (box.max.y > from.y + kSlack || box.max.y < to) continue;
    if (!highest || box.max.y > highest->bounds.max.y) highest = block;
  }
  return highest;
}

}  // namespace shabgard::bot
