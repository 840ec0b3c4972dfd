#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/protocol/record_format.h"

namespace shabgard::server {

class Database;

/// The latest backup record of each account, and the leaderboards that are ranked from them.
class Records {
 public:
  explicit Records(Database& database);

  void store(const std::string& name, const protocol::Record& record);
  std::optional<protocol::Record> of(const std::string& name);

  /// The reply with a leaderboard's best players. Among equals, whoever was there first leads.
  std::string boardRows(size_t board);
  /// The reply with one player's place on a leaderboard.
  std::string ownRank(size_t board, const std::string& name);
  int64_t totalKills();

 private:
  Database& database_;
};

}  // namespace shabgard::server
