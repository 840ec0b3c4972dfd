/*
 * Sets of codes live in one table for the whole process, filled by registration and consulted for
 * each checked node. One mutex guards the table, so both may happen on different threads, but a
 * set must be registered before a node is checked against it.
 */
#include "platform/content/codes.h"

#include <algorithm>
#include <mutex>

#include "platform/core/string_map.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

struct Sets {
  std::mutex guard;
  StringMap<std::vector<std::string>> codes;
};

// Built on first use, so registration works even during static initialisation.
Sets& sets() {
  static Sets all;
  return all;
}

}  // namespace

void registerCodes(std::string_view set, const std::vector<std::string_view>& codes) {
  const std::scoped_lock lock(sets().guard);
  auto& known = sets().codes[std::string(set)];
  for (const std::string_view code : codes) {
    // Shared codes are kept once: `a, b` followed by `b, c` leaves `a, b, c`.
    if (std::ranges::find(known, code) == known.end()) known.emplace_back(code);
  }
}

void checkCode(const Node& node, std::string_view set) {
  std::vector<std::string> valid;
  {
    const std::scoped_lock lock(sets().guard);
    const auto found = sets().codes.find(set);
    if (found == sets().codes.end()) node.fail(concat("no codes are registered for '", set, "'"));
    if (std::ranges::find(found->second, node.text()) != found->second.end()) return;
    // Copied so that the search for the nearest code runs after the lock is released.
    valid = found->second;
  }
  node.unknownName(concat(set, " code"), node.text(), valid);
}

}  // namespace shabgard
