/*
 * Finds texts by table and name, reading a table when it is first asked for and keeping it until
 * the program ends. Both forms of `sentence` go through `sentencesOf`. The one with slots fills a
 * copy, so the kept text can be filled anew at the next call.
 */
#include "platform/content/sentences.h"

#include <map>
#include <mutex>

#include "platform/content/files.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

using Sentences = std::map<std::string, std::string, std::less<>>;

// The lock is held through loading, so two threads cannot read one table twice. The returned
// reference outlives the lock because map entries do not move and nothing is erased. A load that
// throws stores nothing, and the next call tries again.
const Sentences& sentencesOf(std::string_view table) {
  static std::mutex mutex;
  static std::map<std::string, Sentences, std::less<>> tables;
  const std::lock_guard lock(mutex);
  if (const auto known = tables.find(table); known != tables.end()) return known->second;
  Sentences sentences;
  for (const Node& row : loadNamed("table", "tables", Node(std::string(table))).items()) {
    row.allowOnly({"name", "text"});
    if (!sentences.emplace(row["name"].text(), row["text"].text()).second)
      row["name"].fail(concat("a second sentence named ", row["name"].text()));
  }
  return tables.emplace(table, std::move(sentences)).first->second;
}

}  // namespace

const std::string& sentence(std::string_view table, std::string_view name) {
  const Sentences& sentences = sentencesOf(table);
  const auto found = sentences.find(name);
  if (found == sentences.end()) {
    std::vector<std::string> names;
    for (const auto& [known, text] : sentences) names.push_back(known);
    throw ContentError(concat("tables/", table, ".yaml has no sentence '", name, "'; did you mean '",
                              nearestName(name, names), "'?"));
  }
  return found->second;
}

std::string sentence(std::string_view table, std::string_view name, Slots slots) {
  std::string text = sentence(table, name);
  if (const auto missing = fillSlots(text, slots)) {
    throw ContentError(
        concat("tables/", table, ".yaml: the sentence '", name, "' has no slot {", *missing, "}"));
  }
  return text;
}

}  // namespace shabgard
