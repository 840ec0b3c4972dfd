#include "platform/content/files.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/content/read_ahead.h"
#include "platform/core/string_map.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

namespace fs = std::filesystem;

/// A file as it is known: parsed, or being parsed by a thread that got to it first.
struct Parsed {
  bool done = false;
  Node tree;
};

/// The files parsed so far, kept for the process's life.
struct Files {
  std::mutex mutex;
  std::vector<std::string> folders;
  int generation = 0;  ///< Counts the changes of folders, so that nothing parsed from the old ones is kept.
  StringMap<Parsed> parsed;
};

Files& files() {
  static Files instance;
  return instance;
}

std::vector<std::string> folders() {
  const std::lock_guard lock(files().mutex);
  return files().folders;
}

std::optional<std::string> readFrom(const std::vector<std::string>& folders, std::string_view path) {
  for (const std::string& root : folders) {
    const fs::path fullPath = fs::path(root) / path;
    std::error_code missing;
    const auto size = fs::file_size(fullPath, missing);
    if (missing) continue;
    std::string text(size, '\0');
    if (std::ifstream(fullPath, std::ios::binary).read(text.data(), std::ssize(text))) return text;
  }
  return std::nullopt;
}

/// The file's tree, kept or else parsed here; none for a missing file. A load never waits for another
/// thread that is parsing the same file, which may be a helper that the system has set aside for a while: it
/// parses the file too, and the first tree made is kept. A faulty file is not kept, so that each load that
/// asks for it reports the fault. `ahead` leaves a file that another thread is at to that one, and reports
/// no fault.
std::optional<Node> tryLoad(std::string_view path, bool ahead = false) {
  Files& the = files();
  std::unique_lock lock(the.mutex);
  if (const auto known = the.parsed.find(path); known != the.parsed.end()) {
    if (known->second.done) return known->second.tree;
    if (ahead) return std::nullopt;
  } else {
    the.parsed.emplace(path, Parsed{});
  }
  const int generation = the.generation;
  const std::vector<std::string> roots = the.folders;
  lock.unlock();

  std::optional<Node> tree;
  std::exception_ptr fault;
  try {
    if (const auto text = readFrom(roots, path)) tree = parseYaml(*text, std::string(path));
  } catch (...) {
    fault = std::current_exception();
  }

  bool first = false;
  lock.lock();
  if (the.generation == generation) {
    const auto known = the.parsed.find(path);
    if (tree && known == the.parsed.end()) {
      the.parsed.emplace(path, Parsed{true, *tree});
      first = true;
    } else if (tree && !known->second.done) {
      known->second = {true, *tree};
      first = true;
    } else if (tree) {
      tree = known->second.tree;
    } else if (known != the.parsed.end() && !known->second.done) {
      the.parsed.erase(known);
    }
  }
  lock.unlock();
  if (fault) {
    if (ahead) return std::nullopt;
    std::rethrow_exception(fault);
  }
  if (first && ReadAhead::exists()) ReadAhead::current().scan(*tree);
  return tree;
}

}  // namespace

void setContentFolders(std::vector<std::string> folders) {
  Files& the = files();
  const std::lock_guard lock(the.mutex);
  if (folders == the.folders) return;
  the.folders = std::move(folders);
  the.parsed.clear();
  ++the.generation;
}

std::vector<std::string> listContent(std::string_view folder, std::string_view ending, Content which) {
  std::vector<std::string> names;
  for (const std::string& root : folders()) {
    const fs::path top = fs::path(root) / folder;
    std::error_code missing;
    for (const auto& file : fs::recursive_directory_iterator(top, missing)) {
      if (file.path().extension() != ending) continue;
      names.push_back(file.path().lexically_relative(top).replace_extension().generic_string());
    }
    if (which == Content::Shipped) break;
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> readContent(std::string_view path) { return readFrom(folders(), path); }

Node loadContent(std::string_view path) {
  if (const auto tree = tryLoad(path)) return *tree;
  throw ContentError(concat(path, ": no such content file"));
}

Node loadNamed(std::string_view what, std::string_view folder, const Node& name) {
  if (const auto tree = tryLoad(concat(folder, "/", name.text(), ".yaml"))) return *tree;
  name.unknownName(what, name.text(), listContent(folder, ".yaml"));
}

void parseAhead(std::string_view path) { tryLoad(path, true); }

}  // namespace shabgard
