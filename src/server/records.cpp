/*
 * Stores one record per account in SQLite and ranks the leaderboards from it. `store` reads the
 * last record and the times of the last rises, has them checked, and only then writes the record
 * and the new times. The five scores are copied into columns of their own, so that SQL can sort
 * and sum them without reading the packed numbers. The column order in the queries and the column
 * positions in the code must change together.
 */
#include "server/records.h"

#include <algorithm>
#include <chrono>

#include "keys/appearance.h"
#include "keys/progression.h"
#include "online/protocol/plain_text.h"
#include "server/database.h"
#include "server/plausible_record.h"

namespace shabgard::server {
namespace {

using namespace protocol;

constexpr int kBoardLength = 50;
/// For a record stored before the server kept the times at which its counters rose.
constexpr int64_t kUnknownRise = 24 * 60 * 60;

// A board's number is its index in `kScoreBounds`, and also picks the column `score0` to `score4`.
const IntKey& rankedCounter(size_t board) { return kScoreBounds[board].counter; }

int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

/// From the columns `numbers` and the four lists, which lead the row.
Record recordOf(const Database::Row& row) {
  Record record;
  record.readNumbers(valuesOf(row[0], kRowEnd));
  std::copy_n(row.begin() + 1, kListCount, record.lists.begin());
  return record;
}

std::string boardRow(const std::string& name, const Record& record, size_t board) {
  using namespace keys;
  const auto number = [&](const IntKey& key) { return std::to_string(record.number(key)); };
  return join({name, number(rankedCounter(board)), number(playerTitle), number(profileBanner),
               number(skinTone), number(hair.chosen), record.lists[kBundleList], number(beard.chosen),
               number(eyes.chosen), number(brows.chosen), number(nose.chosen), number(ears.chosen),
               number(helmet.model()), number(tattoo.chosen), number(prestige)},
              kFieldSeparator);
}

}  // namespace

Records::Records(Database& database) : database_(database) {
  database_.run(
      "CREATE TABLE IF NOT EXISTS records (name TEXT PRIMARY KEY, numbers TEXT, chests TEXT, packs TEXT, "
      "bundles TEXT, seasonal TEXT, score0 INT, score1 INT, score2 INT, score3 INT, score4 INT)");
  // Turns the five score columns into one row per account and board, so that the queries can take
  // the board as a parameter. `joined` is the row id, which grows as accounts are added and
  // settles ties.
  database_.run(
      "CREATE VIEW IF NOT EXISTS scores (name, joined, board, score) AS "
      "SELECT name, rowid, 0, score0 FROM records UNION ALL SELECT name, rowid, 1, score1 FROM records UNION "
      "ALL "
      "SELECT name, rowid, 2, score2 FROM records UNION ALL SELECT name, rowid, 3, score3 FROM records UNION "
      "ALL "
      "SELECT name, rowid, 4, score4 FROM records");
  database_.run(
      "CREATE TABLE IF NOT EXISTS score_rises (name TEXT, board INT, rose INT, PRIMARY KEY (name, board)) "
      "WITHOUT ROWID");
}

void Records::store(const std::string& name, const Record& record) {
  const int64_t now = secondsNow();
  const std::optional<Record> last = of(name);
  SecondsSinceRise since;
  // Boards with no stored time keep this value, a day.
  since.fill(kUnknownRise);
  for (const Database::Row& row :
       database_.run("SELECT board, rose FROM score_rises WHERE name = ?", {name})) {
    // The times come from the system clock, which can be set back; a negative span then counts as
    // 0.
    since.at(std::stoul(row[0])) = std::max<int64_t>(now - std::stoll(row[1]), 0);
  }
  // Throws before anything is written, so a refused record leaves the stored one and its times as
  // they were.
  checkPlausible(last, since, record);

  const auto score = [&](size_t board) { return record.number(rankedCounter(board)); };
  const auto& lists = record.lists;
  // Updates the row in place on a conflict. Replacing it would give the account a new row id, and
  // so a later place among equal scores.
  database_.run(
      "INSERT INTO records VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) ON CONFLICT DO UPDATE SET "
      "(numbers, chests, packs, bundles, seasonal, score0, score1, score2, score3, score4) = "
      "(?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
      {name, record.numbersText(), lists[kChestList], lists[kPackList], lists[kBundleList],
       lists[kSeasonalList], score(0), score(1), score(2), score(3), score(4)});
  for (size_t board = 0; board < kScoreBounds.size(); ++board) {
    // An unchanged score keeps its old time, so the allowance goes on growing while a counter
    // stands still. A first record sets the time for every board.
    if (last && last->number(rankedCounter(board)) == score(board)) continue;
    database_.run("INSERT OR REPLACE INTO score_rises VALUES (?, ?, ?)",
                  {name, static_cast<int64_t>(board), now});
  }
}

std::optional<Record> Records::of(const std::string& name) {
  const auto found =
      database_.run("SELECT numbers, chests, packs, bundles, seasonal FROM records WHERE name = ?", {name});
  if (found.empty()) return std::nullopt;
  return recordOf(found[0]);
}

std::string Records::boardRows(size_t board) {
  // The name is selected last, so that the columns `recordOf` reads keep their places at the
  // front; `row.back()` picks it up.
  const auto best = database_.run(
      "SELECT numbers, chests, packs, bundles, seasonal, name FROM scores JOIN records USING (name) "
      "WHERE board = ? ORDER BY score DESC, joined LIMIT ?",
      {static_cast<int64_t>(board), kBoardLength});
  std::string reply;
  for (const Database::Row& row : best) reply += boardRow(row.back(), recordOf(row), board) + kRowEnd;
  return reply;
}

std::string Records::ownRank(size_t board, const std::string& name) {
  // Places are numbered over the whole board in the inner query. Filtering by name there would
  // make everyone first.
  const auto found = database_.run(
      "SELECT place, score FROM (SELECT name, score, row_number() OVER (ORDER BY score DESC, joined) AS "
      "place "
      "FROM scores WHERE board = ?) WHERE name = ?",
      {static_cast<int64_t>(board), name});
  return found.empty() ? "-" : join({found[0][0], found[0][1]}, kFieldSeparator);
}

int64_t Records::totalKills() {
  // A negative score counts as 0. With no records the sum is NULL, which would arrive as an empty
  // string and make `stoll` throw, hence the `coalesce`.
  return std::stoll(database_.run("SELECT coalesce(sum(max(score0, 0)), 0) FROM records")[0][0]);
}

}  // namespace shabgard::server
