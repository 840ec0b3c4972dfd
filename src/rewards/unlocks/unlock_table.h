#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/list.h"
#include "platform/scene/ref.h"
#include "platform/store/key.h"

namespace shabgard {

/// One entry of one of a screen's lists, written `H12` or `hair3`.
struct UnlockEntry {
  std::string list;
  int index = 0;

  bool operator==(const UnlockEntry&) const = default;
  static UnlockEntry fromContent(const Node& name);
};

/// Something that the player earns elsewhere, and the entries that it shows and hides:
///
///     - {key: bundle_bought1, show: [H52, B36]}          # a flag that holds "t"
///     - {key: event1_2, is: unlock, show: T0-4}          # or this, or one of a list
///     - {key: prestige, above: 4, show: C27, hide: C28}  # a counter
///     - {key: [star0, star1], show: H105}                # all of several keys
struct UnlockRow {
  List<StringKey> keys;
  List<std::string> marks;
  std::optional<int> above;
  List<UnlockEntry> shown, hidden;

  bool holds() const;
  static UnlockRow fromContent(const Node& row);
};

/// What an unlock table's entries of one name stand for on a screen.
struct UnlockList {
  std::string_view name;
  const List<Ref<Object>>& objects;
  const List<Ref<Object>>* locks = nullptr;  ///< Each is hidden when its entry is shown.
};

/// The rows of a table in `content/tables/`, read once.
const List<UnlockRow>& unlockTable(std::string_view name);

/// Carries out every row that holds. It never undoes one that no longer does, and passes over entries of
/// other lists than these.
void applyUnlocks(std::string_view table, std::initializer_list<UnlockList> lists);

}  // namespace shabgard
