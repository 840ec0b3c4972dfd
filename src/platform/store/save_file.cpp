/*
 * Keeps preferences in an SQLite database with one table of keys and values. `open` loads or
 * creates it; a damaged file is renamed out of the way and a new one tried once. `write` stores a
 * batch in one transaction and reads it back, so a change that was accepted but not kept counts as
 * a failure. `load` also compares the schema with the expected one, and `open` moves the values of
 * a save that differs into a new file.
 */
#include "platform/store/save_file.h"

#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before SQLite reports it as busy.
constexpr int kLockWaitMilliseconds = 2000;
/// The one thing that a save holds, as SQLite keeps its text.
constexpr std::string_view kTable = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Gives a null statement when the SQL cannot be prepared, which callers must test for.
Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The length is asked for after the text, so it is that of the converted text, and zero bytes
  // inside are kept. A null column gives "".
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// A whole number outside the range of a key is spoilt, as a value of another kind is, and reads as none.
Preference valueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 whole = sqlite3_column_int64(row, column);
      if (whole < INT_MIN || whole > INT_MAX) return {};
      return static_cast<int>(whole);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: return textAt(row, column);
    default: return {};
  }
}

void bindValue(sqlite3_stmt* statement, int index, const Preference& value) {
  // An empty value binds nothing, which lets `store` call this for its delete statement, where
  // there is no second parameter.
  if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement, index, *whole);
  if (const auto* number = std::get_if<float>(&value)) sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  }
}

/// Renames the save and its journal to the first free name.
bool setAside(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::string aside;
  // If `.unreadable1` is taken, the next try is `.unreadable2`, so an earlier kept save is not
  // overwritten.
  for (int number = 1; fs::exists(aside = concat(path, ".unreadable", number), error);) ++number;
  fs::rename(path, aside, error);
  if (error) return false;
  // The journal may hold commits that the main file lacks, and under the old name it would lie
  // beside the new save. These files are often absent, so errors are ignored.
  for (const char* ending : {"-wal", "-shm"}) fs::rename(path + ending, aside + ending, error);
  log("The save could not be used; it is kept as " + aside);
  return true;
}

}  // namespace

SaveFile::Opened SaveFile::open(const std::string& path, PreferenceMap& values) {
  // Two rounds at most: the second runs only after the damaged file has been set aside, and its
  // failure is final.
  for (bool firstTry = true;; firstTry = false) {
    std::unique_ptr<SaveFile> file(new SaveFile(path));
    if (file->load(values)) {
      if (!file->foreign_) return {std::move(file), firstTry ? SaveTrouble::None : SaveTrouble::SetAside};
      // Readable, but it could lose what is written: what it holds goes on in a new one.
      log("The save holds more than the preferences");
      Opened fresh = replace(std::move(file));
      // `write` returns a failure, so a result here means that the old values did not reach the
      // new file.
      if (fresh.file && fresh.file->write(values)) fresh = {nullptr, SaveTrouble::NotSaved};
      return fresh;
    }

    // Message and code belong to the connection and must be read before it is closed.
    const std::string reason = sqlite3_errmsg(file->database_);
    // A full disk or another running game says nothing against the file itself.
    const int code = sqlite3_errcode(file->database_);
    const bool damaged = code != SQLITE_BUSY && code != SQLITE_FULL && code != SQLITE_IOERR;
    // Closing the last connection would normally fold the journal into the file and delete it.
    // Switched off, both stay as they were found.
    sqlite3_db_config(file->database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    file.reset();
    // The load may have failed after some rows, which must not mix with those of the next try.
    values.clear();
    if (!firstTry || !damaged || !setAside(path)) {
      log(concat("Progress will not be saved: ", path, ": ", reason));
      return {nullptr, code == SQLITE_FULL ? SaveTrouble::DiskFull : SaveTrouble::NotSaved};
    }
  }
}

SaveFile::Opened SaveFile::replace(std::unique_ptr<SaveFile> broken) {
  const std::string path = broken->path_;
  sqlite3_db_config(broken->database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  broken.reset();
  // Takes the rows of the new file and is thrown away. The caller still has its own values and
  // must write them to the file it gets back.
  PreferenceMap none;
  if (setAside(path)) {
    Opened fresh = open(path, none);
    if (fresh.file) return {std::move(fresh.file), SaveTrouble::SetAside};
  }
  log("Progress will not be saved: " + path + " can be neither written nor set aside");
  return {nullptr, SaveTrouble::NotSaved};
}

// SQLite refuses to close while statements are open; here each one is local to the method that
// uses it.
SaveFile::~SaveFile() { sqlite3_close(database_); }

bool SaveFile::load(PreferenceMap& values) {
  if (sqlite3_open(path_.c_str(), &database_) != SQLITE_OK) return false;
  sqlite3_busy_timeout(database_, kLockWaitMilliseconds);
  // Apart from `IF NOT EXISTS`, which SQLite does not keep, this must match `kTable` letter for
  // letter, or `readSchema` would find every new save foreign.
  if (!run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
           "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
    return false;
  }
  const Statement rows = prepare(database_, "SELECT key, value FROM preferences WHERE value IS NOT NULL");
  if (!rows) return false;
  int result;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
    values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
  // Any end but SQLITE_DONE means that the rows were cut short, so the load fails.
  return result == SQLITE_DONE && readSchema();
}

// A trigger, a view, a constraint or another column could take a write and lose it.
bool SaveFile::readSchema() {
  const Statement rows = prepare(database_, "SELECT sql FROM sqlite_schema");
  if (!rows) return false;
  int result, tables = 0;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    // A row with other text is foreign before it is counted. Finding no table at all is caught
    // below, where `tables` is still 0.
    if (textAt(rows.get(), 0) != kTable || ++tables > 1) foreign_ = true;
  }
  foreign_ = foreign_ || tables != 1;
  return result == SQLITE_DONE;
}

std::optional<SaveFile::Failure> SaveFile::write(const PreferenceMap& changes) {
  // IMMEDIATE takes the write lock at the start, so a busy save shows before anything is changed.
  if (!run("BEGIN IMMEDIATE") || !store(changes) || !run("COMMIT")) {
    // Read before the rollback, which would replace the connection's error with its own result.
    Failure failed = failure(sqlite3_errmsg(database_));
    run("ROLLBACK");
    return failed;
  }
  if (!landed(changes)) return Failure{"a write reported success but did not land", true};
  return std::nullopt;
}

SaveFile::Failure SaveFile::failure(std::string reason) {
  const int code = sqlite3_errcode(database_);
  // These causes can pass by themselves, so the failure is not marked as lasting. Any other code
  // sets the flag, as a write that did not land does.
  const bool passing = code == SQLITE_FULL || code == SQLITE_BUSY || code == SQLITE_LOCKED ||
                       code == SQLITE_IOERR || code == SQLITE_NOMEM || code == SQLITE_INTERRUPT;
  return {std::move(reason), !passing};
}

bool SaveFile::run(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SaveFile::store(const PreferenceMap& changes) {
  const Statement put = prepare(database_, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  const Statement drop = prepare(database_, "DELETE FROM preferences WHERE key = ?");
  if (!put || !drop) return false;
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? drop.get() : put.get();
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so `changes` must stay
    // untouched until the step is done.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    bindValue(statement, 2, value);
    if (sqlite3_step(statement) != SQLITE_DONE) return false;
    // A statement that has been stepped takes no new bindings until it is reset.
    sqlite3_reset(statement);
  }
  return true;
}

bool SaveFile::landed(const PreferenceMap& changes) {
  const Statement read = prepare(database_, "SELECT value FROM preferences WHERE key = ?");
  if (!read) return false;
  for (const auto& [key, value] : changes) {
    sqlite3_bind_text(read.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int result = sqlite3_step(read.get());
    // A missing row reads as the empty value, which is what an erased key should compare equal to.
    const Preference stored = result == SQLITE_ROW ? valueAt(read.get(), 0) : Preference{};
    sqlite3_reset(read.get());
    // SQLite keeps a float that is not a number as no value.
    const auto* number = std::get_if<float>(&value);
    // Other floats compare exactly, since widening to double and narrowing back loses nothing.
    const bool same =
        stored == value || (number && std::isnan(*number) && !std::holds_alternative<int>(stored) &&
                            !std::holds_alternative<std::string>(stored));
    if ((result != SQLITE_ROW && result != SQLITE_DONE) || !same) return false;
  }
  return true;
}

}  // namespace shabgard
