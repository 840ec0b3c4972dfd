/*
 * Turns the drawing of a level into convex pieces and closed outlines. Runs of equal solid or
 * ledge cells merge into boxes, and each slope cell becomes a triangle. The outlines come from a
 * set of directed edges in which shared seams cancel; `takeOutline` empties that set ring by ring.
 * Ledges add pieces but no edges.
 */
#include "platform/physics/terrain.h"

#include <algorithm>
#include <set>
#include <span>

#include "platform/physics/geometry.h"

namespace shabgard {
namespace {

// In the units of `cell`: with cells of 4, a ledge fills the top eighth of its cell.
constexpr float kLedgeThickness = 0.5f;

/// A corner of the map's grid.
struct Corner {
  int x;
  int y;

  Corner operator+(Corner other) const { return {x + other.x, y + other.y}; }
  Corner operator-(Corner other) const { return {x - other.x, y - other.y}; }
  int cross(Corner other) const { return x * other.y - y * other.x; }
  auto operator<=>(const Corner&) const = default;
};

using Edge = std::pair<Corner, Corner>;

/// The anticlockwise corners of the solid part of a cell.
std::span<const Corner> solidPart(char mark) {
  static constexpr Corner kSquare[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr Corner kUpSlope[] = {{0, 0}, {1, 0}, {1, 1}};
  static constexpr Corner kDownSlope[] = {{0, 0}, {1, 0}, {0, 1}};
  if (mark == Terrain::kSolid) return kSquare;
  if (mark == Terrain::kRising) return kUpSlope;
  if (mark == Terrain::kFalling) return kDownSlope;
  return {};
}

/// The edges between solid and air. Two solid neighbours run along their seam in opposite directions,
/// so it cancels out.
std::set<Edge> exposedEdges(const CharacterMap& map) {
  std::set<Edge> edges;
  for (int row = 0; row < map.rows(); ++row) {
    for (int column = 0; column < map.columns(); ++column) {
      const std::span<const Corner> part = solidPart(map.at(column, row));
      for (std::size_t i = 0; i < part.size(); ++i) {
        const Corner from = Corner{column, row} + part[i];
        const Corner to = Corner{column, row} + part[(i + 1) % part.size()];
        // An edge that meets its reverse removes it and is not added itself. Two squares side by
        // side bring 8 edges; the seam's (1, 0) to (1, 1) and its reverse vanish, and 6 remain.
        if (edges.erase({to, from}) == 0) edges.insert({from, to});
      }
    }
  }
  return edges;
}

/// Takes one closed outline out of `edges`, and gives the corners at which it turns.
std::vector<Corner> takeOutline(std::set<Edge>& edges) {
  constexpr Corner kBeforeAll{-1, -1};
  std::vector<Edge> walk{edges.extract(edges.begin()).value()};
  while (walk.back().second != walk.front().first) {
    // Finds the first edge that leaves the corner just reached, as `kBeforeAll` sorts before any
    // corner of the grid. There is one until the ring closes, because each corner has as many
    // edges leaving as arriving.
    walk.push_back(edges.extract(edges.lower_bound({walk.back().second, kBeforeAll})).value());
  }
  std::vector<Corner> turns;
  for (std::size_t i = 0; i < walk.size(); ++i) {
    const Edge& next = walk[(i + 1) % walk.size()];
    // Parallel neighbours give zero, so corners along a straight side are dropped: the 6 edges
    // about two squares yield 4 turns.
    if ((walk[i].second - walk[i].first).cross(next.second - next.first) != 0) turns.push_back(next.first);
  }
  return turns;
}

}  // namespace

void Terrain::describe(Geometry& geometry) const {
  for (int row = 0; row < map.rows(); ++row) {
    for (int column = 0, end = 0; column < map.columns(); column = end) {
      const char mark = map.at(column, row);
      end = column + 1;
      if (mark == kSolid || mark == kLedge) {
        while (map.at(end, row) == mark) ++end;
        const Vec2 top = map.corner(end, row + 1, cell);
        Vec2 bottom = map.corner(column, row, cell);
        if (mark == kLedge) bottom.y = top.y - kLedgeThickness;
        geometry.pieces.emplace_back(Piece::box(bottom, top)).ledge = mark == kLedge;
      } else if (const std::span<const Corner> slope = solidPart(mark); !slope.empty()) {
        Piece& piece = geometry.pieces.emplace_back();
        for (Corner corner : slope) {
          piece.points[piece.count++] = map.corner(column + corner.x, row + corner.y, cell);
        }
      }
    }
  }
  for (std::set<Edge> edges = exposedEdges(map); !edges.empty();) {
    std::vector<Vec2>& outline = geometry.outlines.emplace_back();
    for (Corner corner : takeOutline(edges)) outline.push_back(map.corner(corner.x, corner.y, cell));
  }
}

}  // namespace shabgard
