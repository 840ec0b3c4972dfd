#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "keys/flow.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "keys/world.h"
#include "online/protocol/record_format.h"

namespace shabgard::server {

/// How far a leaderboard's counter can rise in play: `burst` at once, and `perSecond` for every second since
/// it last rose. A first record may start anywhere up to `firstAtMost`, the most that long play can reach
/// before an account is made.
struct ScoreBound {
  IntKey counter;
  double perSecond;
  int64_t burst, firstAtMost;
};

/// In the order of the leaderboards: kills, hero level, challenges, horde score, rush score.
inline constexpr std::array<ScoreBound, 5> kScoreBounds = {{
    {keys::kills, 5, 50, 200'000},
    {keys::heroLevel, 0.2, 5, 150},
    {keys::challengesDone, 1.0 / 30, 3, 5'000},
    {keys::bestScore, 1, 10, 10'000},
    {keys::bestRushScore, 1, 10, 10'000},
}};
inline constexpr int kTopHeroLevel = 150;
/// A chest's open counter never passes the number of its slots; this leaves room to spare.
inline constexpr int kMostChestOpens = 10'000;

/// The seconds since each leaderboard's counter last rose, as the server saw it.
using SecondsSinceRise = std::array<int64_t, kScoreBounds.size()>;

/// Throws a refusal if the record cannot have come from play: a chest counter out of its range, a board
/// counter that falls (the hero level only with a new prestige rank) or that rose faster than play can
/// since the account's last record.
void checkPlausible(const std::optional<protocol::Record>& last, const SecondsSinceRise& since,
                    const protocol::Record& next);

}  // namespace shabgard::server
