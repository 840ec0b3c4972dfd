/*
 * Wraps one SQLite connection so that several threads can use it through `run`. Each call prepares
 * a statement, binds its values in order, steps through all rows and finalizes it, all under one
 * lock. That lock also keeps the error text that is thrown tied to the statement that failed.
 */
#include "server/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace shabgard::server {

Database::Database(const std::string& path) {
  if (sqlite3_open(path.c_str(), &connection_) != SQLITE_OK) {
    // SQLite usually hands out a connection even when opening fails, and the destructor does not
    // run for a constructor that throws.
    sqlite3_close(connection_);
    throw std::runtime_error("cannot open " + path);
  }
  run("PRAGMA journal_mode = WAL");
}

Database::~Database() { sqlite3_close(connection_); }

std::vector<Database::Row> Database::run(const char* statement, std::initializer_list<Value> values) {
  const std::lock_guard lock(mutex_);
  const auto require = [&](bool succeeded) {
    if (!succeeded) throw std::runtime_error(sqlite3_errmsg(connection_));
  };

  sqlite3_stmt* query = nullptr;
  require(sqlite3_prepare_v2(connection_, statement, -1, &query, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(query, sqlite3_finalize);
  int place = 0;
  for (const Value& value : values) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      const auto size = static_cast<int>(text->size());
      // SQLITE_STATIC makes no copy of the text. The values outlive the query, which is finalized
      // before this call returns.
      require(sqlite3_bind_text(query, ++place, text->data(), size, SQLITE_STATIC) == SQLITE_OK);
    } else {
      require(sqlite3_bind_int64(query, ++place, std::get<int64_t>(value)) == SQLITE_OK);
    }
  }

  std::vector<Row> rows;
  int outcome = sqlite3_step(query);
  for (; outcome == SQLITE_ROW; outcome = sqlite3_step(query)) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(query); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, column));
      // A NULL column has no text and becomes an empty string.
      row.emplace_back(text ? text : "");
    }
  }
  require(outcome == SQLITE_DONE);
  return rows;
}

}  // namespace shabgard::server
