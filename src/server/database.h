#pragma once

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace shabgard::server {

/// An SQLite file, shared by the server's threads. Values only ever reach it as bound parameters.
/// Failures are thrown.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;
  using Row = std::vector<std::string>;

  explicit Database(const std::string& path);
  ~Database();

  /// Runs one statement and gives the rows that it yields, as text.
  std::vector<Row> run(const char* statement, std::initializer_list<Value> values = {});

 private:
  sqlite3* connection_ = nullptr;
  std::mutex mutex_;
};

}  // namespace shabgard::server
