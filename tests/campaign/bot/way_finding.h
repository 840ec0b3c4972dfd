#pragma once

#include <vector>

#include "campaign/bot/ground.h"

namespace shabgard::bot {

/// One way of getting to the next spot. Times count from the take-off.
struct Move {
  enum class Kind { Walk, Drop, Jump };

  Kind kind = Kind::Walk;
  float doubleJumpAt = 0;  ///< 0 for none.
  float steerFrom = 0;     ///< Until then he rises straight.
  Vec2 to;
  Ref<Object> carrier;  ///< What `to` lies on, and where that was.
  Vec2 carrierAt;

  /// Where `to` has been carried since.
  Vec2 target() const { return carrier ? to + carrier->position() - carrierAt : to; }
};

/// The quickest moves from `feet` to the reachable spot nearest to `goal`, for a hero who runs at `speed`.
/// Jumps are reckoned from a standstill and a little short, so a way that is found is fair to a player.
std::vector<Move> findWay(Vec2 feet, Vec2 goal, float speed);

}  // namespace shabgard::bot
