#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/string_map.h"
#include "platform/store/save_trouble.h"

struct sqlite3;

namespace shabgard {

/// A stored value; the empty alternative marks an erased key.
using Preference = std::variant<std::monostate, int, float, std::string>;
using PreferenceMap = StringMap<Preference>;

/// The SQLite file that the preferences live in.
class SaveFile {
 public:
  struct Opened {
    std::unique_ptr<SaveFile> file;  ///< None where even a new save cannot be made.
    SaveTrouble trouble = SaveTrouble::None;
  };
  /// Opens or creates the file and reads it into `values`. One that cannot be read is set aside under
  /// another name and a new one begun; so is one that holds more than the preferences, after it is read, and
  /// the new one holds what it held.
  static Opened open(const std::string& path, PreferenceMap& values);
  /// Sets aside a save that cannot be written, as an unreadable one is, and begins a new one in its place.
  static Opened replace(std::unique_ptr<SaveFile> broken);
  ~SaveFile();

  struct Failure {
    std::string reason;
    bool damaged = false;  ///< Says something against the file itself, and not about the disk or the moment.
  };
  /// Stores all of `changes` and checks that they landed, or stores none of them and says why.
  [[nodiscard]] std::optional<Failure> write(const PreferenceMap& changes);

 private:
  explicit SaveFile(std::string path) : path_(std::move(path)) {}
  bool load(PreferenceMap& values);
  bool readSchema();
  bool run(const char* sql);
  bool store(const PreferenceMap& changes);
  bool landed(const PreferenceMap& changes);
  Failure failure(std::string reason);

  std::string path_;
  sqlite3* database_ = nullptr;
  bool foreign_ = false;  ///< Holds something besides the preferences.
};

}  // namespace shabgard
