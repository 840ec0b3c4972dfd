/*
 * Finds a quick way over the level's ground for a running, jumping hero. findWay looks up the spot
 * under his feet and hands it to a WaySearch, whose run settles spots in order of the time they
 * take to reach. From each settled spot, expand offers others as walks, or as flights simulated
 * tick by tick in fly, and reach keeps an offer only if it beats the time known so far. The way is
 * then read backwards through the recorded predecessors. The speed must be above zero, since
 * distances are divided by it.
 */
#include "campaign/bot/way_finding.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace shabgard::bot {
namespace {

using enum Move::Kind;

// The hero's flight, a little worse than it is.
constexpr float kGravity = 29.43f, kJumpSpeed = 17.2f, kDoubleJumpSpeed = 19;
constexpr float kRunShare = 0.93f, kRunUpSeconds = 0.3f;
constexpr float kHighestJump = 17, kLongestFlightSeconds = 2.4f;
constexpr float kTick = 0.03f;
constexpr float kJumpCost = 0.5f;
constexpr float kNearEnough = 2.5f;

// The order matters: expand takes the first flight that lands, so a drop goes before a jump and a
// single jump before a double one.
const Move kFlights[] = {{Drop},
                         {Jump},
                         {Jump, 0, 0.3f},
                         {Jump, 0.6f},
                         {Jump, 0.95f},
                         {Jump, 0.3f},
                         {Jump, 0.3f, 0.5f},
                         {Jump, 0.6f, 0.8f},
                         {Jump, 0.15f, 0.7f}};

/// The seconds that `move` takes from one spot to the other, if it ends there.
std::optional<float> fly(const Ground& ground, const Move& move, const Ground::Spot& from,
                         const Ground::Spot& to, float speed) {
  Vec2 feet = from.at;
  float rising = move.kind == Jump ? kJumpSpeed : 0;
  bool secondJumpDue = move.doubleJumpAt > 0;
  // He has missed once he is 1 below the target, but not while he still rises or has a second jump
  // to come.
  for (float time = kTick; feet.y > to.at.y - 1 || rising > 0 || secondJumpDue; time += kTick) {
    // No sideways pace before steerFrom, then a ramp over 0.3 s: at speed 10, 0.15 s into it, he
    // makes 4.65 units a second.
    const float stride = speed * kRunShare * clamp01((time - move.steerFrom) / kRunUpSeconds) * kTick;
    const Vec2 ahead{feet.x + std::clamp(to.at.x - feet.x, -stride, stride), feet.y};
    // A wall stops only the sideways step, so he can rise along it and pass over its top.
    if (!ground.touching(ahead, Ground::Kind::Solid)) feet = ahead;

    if (secondJumpDue && time >= move.doubleJumpAt) {
      // Added to the speed he has, so an early second jump carries higher: about 17 units in all
      // at 0.3 s, about 11 at 0.6 s.
      rising += kDoubleJumpSpeed;
      secondJumpDue = false;
    }
    const float height = feet.y + (rising - kGravity * kTick / 2) * kTick;
    rising -= kGravity * kTick;
    if (const Ground::Block* floor = height < feet.y ? ground.landing(feet, height) : nullptr) {
      const bool arrived = floor->bounds.max.y == to.at.y && std::abs(feet.x - to.at.x) < 0.5f;
      // Landing before the second jump was used fails, as the move would still make that jump.
      if (arrived) return secondJumpDue ? std::nullopt : std::optional(time);
      // Only a drop may touch the floor it began on, and for 1 s at most; any other landing ends
      // the try.
      if (move.kind != Drop || floor->bounds.max.y != from.at.y || time > 1) return std::nullopt;
      rising = 0;  // still walking to the edge
    } else if (height > feet.y && ground.touching({feet.x, height}, Ground::Kind::Solid)) {
      rising = 0;
    } else {
      feet.y = height;
    }
    if (ground.touching(feet, Ground::Kind::Deadly)) break;
  }
  return std::nullopt;
}

/// Dijkstra's search over the spots.
class WaySearch {
 public:
  WaySearch(const Ground& ground, float speed)
      : ground_(ground), speed_(speed), visits_(ground.spots().size()) {}

  std::vector<Move> run(int start, Vec2 goal) {
    const auto missBy = [&](int spot) { return distance(ground_.spots()[spot].at, goal); };
    int best = start;
    reach(start, {.seconds = 0});
    while (!open_.empty() && missBy(best) > kNearEnough) {
      const int spot = open_.top().second;
      open_.pop();
      // reach queues a spot again whenever its time improves, so slower entries for settled spots
      // turn up here.
      if (std::exchange(visits_[spot].settled, true)) continue;
      // A later spot must be more than 1 unit nearer: with a miss of 6, one of 5.5 is passed over
      // and one of 4.9 taken.
      if (missBy(spot) < missBy(best) - 1) best = spot;
      expand(spot);
    }
    std::vector<Move> way;
    for (int spot = best; spot != start; spot = visits_[spot].from) way.push_back(visits_[spot].move);
    std::ranges::reverse(way);
    return way;
  }

 private:
  struct Visit {
    float seconds = 1e9;
    int from = -1;
    Move move;
    bool settled = false;
  };

  void reach(int spot, Visit visit) {
    if (visit.seconds >= visits_[spot].seconds) return;
    const Ground::Spot& place = ground_.spots()[spot];
    visit.move.to = place.at;
    visit.move.carrier = place.floor->carrier;
    visit.move.carrierAt = visit.move.carrier->position();
    visits_[spot] = visit;
    open_.emplace(visit.seconds, spot);
  }

  void expand(int spot) {
    const Ground::Spot& from = ground_.spots()[spot];
    const float seconds = visits_[spot].seconds;
    const int range = Ground::columnOf(speed_ * kLongestFlightSeconds);
    for (int column = from.column - range; column <= from.column + range; ++column) {
      for (const int next : ground_.spotsIn(column)) {
        const Ground::Spot& to = ground_.spots()[next];
        if (visits_[next].settled) continue;
        if (std::abs(column - from.column) == 1 && ground_.canWalk(from, to)) {
          reach(next, {seconds + Ground::kCell / speed_, spot});
        }
        if (to.stretch == from.stretch || to.at.y > from.at.y + kHighestJump) continue;
        // A long leap costs extra, so that he walks to the edge first.
        const float setOut = seconds + kJumpCost + std::abs(to.at.x - from.at.x) / speed_;
        // The flight's own time is still to be added, so this offer cannot win and the costly
        // simulation is spared.
        if (setOut >= visits_[next].seconds) continue;
        for (const Move& move : kFlights) {
          const auto flight = fly(ground_, move, from, to, speed_);
          if (!flight) continue;
          reach(next, {setOut + *flight, spot, move});
          break;
        }
      }
    }
  }

  const Ground& ground_;
  float speed_;
  std::vector<Visit> visits_;
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open_;
};

}  // namespace

std::vector<Move> findWay(Vec2 feet, Vec2 goal, float speed) {
  const Ground ground;
  const auto start = ground.spotUnder(feet);
  if (!start) return {};
  std::vector<Move> way = WaySearch(ground, speed).run(*start, goal);
  // Flights are reckoned from the spot itself, so he first walks from where he stands onto it.
  if (!way.empty() && way.front().kind != Walk) way.insert(way.begin(), {.to = ground.spots()[*start].at});
  return way;
}

}  // namespace shabgard::bot
