// A* over a grid that starts at the traveller and is probed only where the search goes.

#include "platform/physics/path_finding.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "platform/clock/game_time.h"
#include "platform/physics/queries.h"

namespace shabgard {
namespace {

constexpr float kSpacing = 2;
constexpr std::size_t kMostCells = 3000;
/// However many travellers ask in one frame, together they probe no more cells than this.
constexpr std::size_t kCellsPerFrame = 6000;

using Cell = std::pair<int, int>;

struct Visit {
  Cell from;
  float cost = 0;
  bool blocked = false;
};

/// What is left of this frame's cells.
std::size_t& cellsLeft() {
  static std::int64_t frame = -1;
  static std::size_t left = 0;
  if (gameTime().frame() != frame) {
    frame = gameTime().frame();
    left = kCellsPerFrame;
  }
  return left;
}

bool blocked(Vec2 point, float clearance, LayerMask obstacles) {
  const std::vector<Shape*> near = overlapCircle(point, clearance, obstacles);
  return std::any_of(near.begin(), near.end(), [](const Shape* shape) { return !shape->trigger; });
}

}  // namespace

std::vector<Vec2> findPath(Vec2 from, Vec2 to, LayerMask obstacles, float clearance) {
  // From or to nowhere, the costs would be no numbers and would never settle.
  const auto somewhere = [](Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); };
  if (!somewhere(from) || !somewhere(to)) return {};
  // With less, two free neighbours could have a wall between them.
  clearance = std::max(clearance, kSpacing * 0.75f);
  const auto place = [&](Cell cell) {
    return from + Vec2{static_cast<float>(cell.first), static_cast<float>(cell.second)} * kSpacing;
  };
  const Cell start{0, 0};
  std::map<Cell, Visit> visits{{start, {}}};
  using Candidate = std::pair<float, Cell>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  open.emplace(0, start);

  while (!open.empty() && visits.size() < kMostCells) {
    const Cell cell = open.top().second;
    open.pop();
    if (distance(place(cell), to) <= clearance + kSpacing && !lineCast(place(cell), to, obstacles)) {
      std::vector<Vec2> path{to};
      for (Cell back = cell; back != start; back = visits[back].from) path.push_back(place(back));
      path.push_back(from);
      std::reverse(path.begin(), path.end());
      return path;
    }
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const Cell next{cell.first + dx, cell.second + dy};
        const float cost = visits[cell].cost + distance(place(cell), place(next));
        const auto [entry, fresh] = visits.try_emplace(next);
        Visit& visit = entry->second;
        if (fresh) {
          if (cellsLeft() == 0) return {};
          --cellsLeft();
          visit.blocked = blocked(place(next), clearance, obstacles);
        }
        if (visit.blocked || (!fresh && visit.cost <= cost)) continue;
        visit.from = cell;
        visit.cost = cost;
        open.emplace(cost + distance(place(next), to), next);
      }
    }
  }
  return {};
}

}  // namespace shabgard
