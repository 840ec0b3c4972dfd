/*
 * Works out how large a stack or grid wants to be and which slot each child gets. `naturalSize`
 * answers the measuring pass and `slots` divides the final area; both rest on `members()` and on
 * the same helper for lengths or columns. Slots run from the top right corner, leftwards and
 * downwards. A stack does its sums in (along, across), and `turned` converts at the edges.
 */
#include "platform/ui/layout/layouts.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/layout/measure.h"

namespace shabgard {
namespace {

float spanOf(const std::vector<float>& lengths, float gap) {
  // Three lengths of 100 with a gap of 16 span 332. Without the test for empty, the unsigned size
  // minus 1 would wrap round.
  return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

/// The length to which the longest must be cut so that all together lose `excess`.
float ceilingFor(std::vector<float> lengths, float excess) {
  std::sort(lengths.rbegin(), lengths.rend());
  // A closing 0 lets the last round cut every length.
  lengths.push_back(0);
  float kept = -excess;
  for (size_t cut = 1; cut < lengths.size(); ++cut) {
    kept += lengths[cut - 1];
    // For 300, 200 and 100 with an excess of 120, cutting one gives 180, which is below 200;
    // cutting two gives 380 / 2 = 190, which is the answer. Both drop to 190 and lose 110 + 10.
    if (const float ceiling = kept / cut; ceiling >= lengths[cut]) return ceiling;
  }
  return 0;
}

}  // namespace

// Slots match this list by index, so its order and filter decide which child gets which slot.
std::vector<Object*> Layout::members() const {
  std::vector<Object*> result;
  for (const auto& child : object().children()) {
    if (takesPart(*child) && !rectOf(*child).floating) result.push_back(child.get());
  }
  return result;
}

/// How long each child's slot is. `room` is (along, across).
std::vector<float> Stack::lengths(const std::vector<Object*>& children, Vec2 room) const {
  const auto lengthOf = [&](const Object* child) {
    const BoxSize& size = rectOf(*child).size;
    return flow == Flow::Row ? size.width : size.height;
  };
  const bool bounded = room.x != kUnbounded;

  std::vector<float> result;
  float fillers = 0;
  std::vector<float> yielding;
  for (const Object* child : children) {
    const Length length = lengthOf(child);
    const bool fills = bounded && length.kind == Length::Kind::Share;
    // Fillers count as 0 until the others are known. Without a bound there is nothing to share, so
    // they are measured by content like the rest.
    result.push_back(fills ? 0 : turned(outerSize(*child, turned({kUnbounded, room.y}))).x);
    if (fills) fillers += length.value;
    if (length.kind == Length::Kind::Auto) yielding.push_back(result.back());
  }
  if (!bounded) return result;

  // The gaps are already taken off here. A negative value is what the `auto` children must give
  // up.
  const float spare = room.x - spanOf(result, gap);
  const float ceiling = spare < 0 ? ceilingFor(yielding, -spare) : kUnbounded;
  for (size_t i = 0; i < children.size(); ++i) {
    const Length length = lengthOf(children[i]);
    // Dividing by the sum uses up all the room: with 300 to spare, two shares of 1 get 150 each.
    if (spare > 0 && length.kind == Length::Kind::Share && fillers > 0)
      result[i] = spare * length.value / fillers;
    if (length.kind == Length::Kind::Auto) result[i] = std::min(result[i], ceiling);
  }
  return result;
}

Vec2 Stack::naturalSize(Vec2 room) const {
  const std::vector<Object*> children = members();
  const Vec2 inner = turned(room - padding.total());
  const std::vector<float> along = lengths(children, inner);
  // A bounded cross axis is taken whole; otherwise the widest child, measured at its final length,
  // decides.
  float across = inner.y == kUnbounded ? 0 : inner.y;
  for (size_t i = 0; inner.y == kUnbounded && i < children.size(); ++i) {
    across = std::max(across, turned(outerSize(*children[i], turned({along[i], kUnbounded}))).y);
  }
  return turned({spanOf(along, gap), across}) + padding.total();
}

std::vector<Bounds> Stack::slots(Bounds area) const {
  const Bounds inner = padding.inside(area);
  const Vec2 room = turned(inner.size());
  const std::vector<float> along = lengths(members(), room);

  std::vector<Bounds> result;
  // `pack` counts 0, 1, 2, so with 100 left over the first slot starts at 0, 50 or 100.
  float used = (room.x - spanOf(along, gap)) * static_cast<float>(pack) / 2;
  for (const float length : along) {
    const Vec2 corner = inner.max - turned({used, 0});
    result.push_back({corner - turned({length, room.y}), corner});
    used += length + gap;
  }
  return result;
}

int Grid::columnsIn(float width, int cells) const {
  if (columns > 0) return columns;
  // The added gap makes up for the one that the last column lacks, and 0.5 absorbs rounding. Cells
  // of 240 with gaps of 16 fit four times in 1008: 1024.5 / 256 is just over 4.
  return std::max(1,
                  width == kUnbounded ? cells : static_cast<int>((width + gap.x + 0.5f) / (cell.x + gap.x)));
}

Vec2 Grid::naturalSize(Vec2 room) const {
  const int cells = static_cast<int>(members().size());
  if (cells == 0) return padding.total();
  const int across = columnsIn(room.x - padding.total().x, cells);
  // Rounds up: 7 cells in 3 columns need 3 rows.
  const int rows = (cells + across - 1) / across;
  // Each cell was counted with a gap, so one gap too many comes off on each axis.
  return (cell + gap) * Vec2{static_cast<float>(across), static_cast<float>(rows)} - gap + padding.total();
}

std::vector<Bounds> Grid::slots(Bounds area) const {
  const Bounds inner = padding.inside(area);
  const int cells = static_cast<int>(members().size());
  const int across = columnsIn(inner.size().x, cells);
  // The right end of the centred block. Three columns of 240 with gaps of 16 are 752 wide, so it
  // lies 376 right of the centre. A short last row also starts there.
  const Vec2 first{inner.center().x + ((cell.x + gap.x) * static_cast<float>(across) - gap.x) / 2,
                   inner.max.y};

  std::vector<Bounds> result;
  for (int i = 0; i < cells; ++i) {
    const Vec2 corner =
        first - (cell + gap) * Vec2{static_cast<float>(i % across), static_cast<float>(i / across)};
    result.push_back({corner - cell, corner});
  }
  return result;
}

}  // namespace shabgard
