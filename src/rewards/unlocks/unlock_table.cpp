/*
 * Reads unlock rows from content, keeps each table after its first use and carries out the rows
 * that hold on a screen's objects. Rows apply in the table's order, and each shows before it
 * hides, so for an entry named more than once the last change stands.
 */
#include "rewards/unlocks/unlock_table.h"

#include <algorithm>

#include "platform/content/table.h"
#include "platform/core/string_map.h"
#include "platform/core/strings.h"
#include "platform/scene/component.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

UnlockEntry parseEntry(std::string_view text, const Node& where) {
  // The list's name ends at the first digit, so H12 gives H and 12. With no digit at all, min
  // turns npos into the text's size, which substr accepts.
  const std::size_t digits = std::min(text.find_first_of("0123456789"), text.size());
  const auto index = parseInt(text.substr(digits));
  if (digits == 0 || !index) where.fail("an entry is a list's name and a number, as H12");
  return {std::string(text.substr(0, digits)), *index};
}

/// Single entries and runs of them, as `T0-4`.
List<UnlockEntry> parseEntries(const Node& names) {
  List<UnlockEntry> entries;
  if (!names) return entries;
  for (const Node& name : names.flattened()) {
    const auto ends = split(name.text(), '-');
    UnlockEntry entry = parseEntry(ends.front(), name);
    // The end of a run is a bare number and is included: T0-4 gives the five entries T0 to T4. A
    // single name is a run that ends where it begins, and T4-0 fails.
    const auto last = ends.size() == 1 ? entry.index : parseInt(ends.back());
    if (!last || *last < entry.index) name.fail("a run of entries is written as T0-4");
    for (; entry.index <= *last; ++entry.index) entries.push_back(entry);
  }
  return entries;
}

void setShown(const List<UnlockEntry>& entries, const UnlockList& list, bool shown) {
  for (const UnlockEntry& entry : entries) {
    if (entry.list != list.name) continue;
    list.objects[entry.index]->setActive(shown);
    // Locks run parallel to the objects, by the same index. Hiding an entry doesn't bring its lock
    // back.
    if (shown && list.locks) (*list.locks)[entry.index]->hide();
  }
}

}  // namespace

UnlockEntry UnlockEntry::fromContent(const Node& name) { return parseEntry(name.text(), name); }

UnlockRow UnlockRow::fromContent(const Node& row) {
  row.allowOnly({"key", "is", "above", "show", "hide"});
  UnlockRow result;
  for (const Node& key : row.required("key").flattened()) result.keys.push_back(key.as<StringKey>());
  // A row without "is" accepts one mark, "t".
  const Node marks = row.has("is") ? row["is"] : Node(std::string("t"));
  for (const Node& mark : marks.flattened()) result.marks.push_back(mark.text());
  if (row.has("above")) result.above = row["above"].as<int>();
  result.shown = parseEntries(row["show"]);
  result.hidden = parseEntries(row["hide"]);
  return result;
}

bool UnlockRow::holds() const {
  // Each key has to pass, but one fitting mark is enough for a key. When above is set the marks
  // are not looked at, and the key is read as a number instead: above 4 fails at 4 and holds from
  // 5.
  return std::ranges::all_of(keys, [&](const StringKey& key) {
    if (above) return prefs().get(IntKey{key.name()}) > *above;
    return std::ranges::any_of(marks, [&](const std::string& mark) { return prefs().is(key, mark); });
  });
}

const List<UnlockRow>& unlockTable(std::string_view name) {
  static StringMap<List<UnlockRow>> tables;
  const auto known = tables.find(name);
  // The map is static, so a table is read at its first request and later callers share the same
  // rows.
  return (known != tables.end() ? known : tables.emplace(name, table<UnlockRow>(name)).first)->second;
}

void applyUnlocks(std::string_view table, std::initializer_list<UnlockList> lists) {
  for (const UnlockRow& row : unlockTable(table)) {
    if (!row.holds()) continue;
    for (const UnlockList& list : lists) {
      setShown(row.shown, list, true);
      setShown(row.hidden, list, false);
    }
  }
}

}  // namespace shabgard
