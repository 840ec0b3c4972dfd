#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/core/string_map.h"

struct sqlite3;

namespace shabgard {

/// A stored value; the empty alternative marks an erased key.
using Preference = std::variant<std::monostate, int, float, std::string>;
using PreferenceMap = StringMap<Preference>;

/// The SQLite file that the preferences live in.
class SaveFile {
 public:
  /// Opens or creates the file and reads it into `values`. An unreadable one is set aside under another
  /// name and a new one begun; where even that fails there is no save file.
  static std::unique_ptr<SaveFile> open(const std::string& path, PreferenceMap& values);
  ~SaveFile();

  /// Stores all of `changes`, or none of them and returns the reason.
  [[nodiscard]] std::string write(const PreferenceMap& changes);

 private:
  SaveFile() = default;
  bool load(const std::string& path, PreferenceMap& values);
  bool run(const char* sql);
  bool store(const PreferenceMap& changes);

  sqlite3* database_ = nullptr;
};

}  // namespace shabgard
