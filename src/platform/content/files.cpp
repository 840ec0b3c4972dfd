#include "platform/content/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/core/string_map.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> contentFolders;
std::mutex parsedMutex;
StringMap<Node> parsedFiles;

std::optional<Node> tryLoad(std::string_view path) {
  {
    const std::lock_guard lock(parsedMutex);
    if (const auto known = parsedFiles.find(path); known != parsedFiles.end()) return known->second;
  }
  const auto text = readContent(path);
  if (!text) return std::nullopt;
  Node tree = parseYaml(*text, std::string(path));
  const std::lock_guard lock(parsedMutex);
  return parsedFiles.emplace(path, std::move(tree)).first->second;
}

}  // namespace

void setContentFolders(std::vector<std::string> folders) {
  const std::lock_guard lock(parsedMutex);
  if (folders == contentFolders) return;
  contentFolders = std::move(folders);
  parsedFiles.clear();
}

std::vector<std::string> listContent(std::string_view folder, std::string_view ending, Content which) {
  std::vector<std::string> names;
  for (const std::string& root : contentFolders) {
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

std::optional<std::string> readContent(std::string_view path) {
  for (const std::string& root : contentFolders) {
    const fs::path fullPath = fs::path(root) / path;
    std::error_code missing;
    const auto size = fs::file_size(fullPath, missing);
    if (missing) continue;
    std::string text(size, '\0');
    if (std::ifstream(fullPath, std::ios::binary).read(text.data(), std::ssize(text))) return text;
  }
  return std::nullopt;
}

Node loadContent(std::string_view path) {
  if (const auto tree = tryLoad(path)) return *tree;
  throw ContentError(concat(path, ": no such content file"));
}

Node loadNamed(std::string_view what, std::string_view folder, const Node& name) {
  if (const auto tree = tryLoad(concat(folder, "/", name.text(), ".yaml"))) return *tree;
  name.unknownName(what, name.text(), listContent(folder, ".yaml"));
}

}  // namespace shabgard
