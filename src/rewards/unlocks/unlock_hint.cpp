/*
 * Finds the first row of the unlock table that shows or hides the entry, then the first hint whose
 * pattern matches that row's first key. If either search finds nothing, the text stays as it is.
 */
#include "rewards/unlocks/unlock_hint.h"

#include <algorithm>

#include "platform/content/table.h"
#include "platform/core/strings.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

struct HintRow {
  std::string keys;  ///< A pattern.
  std::string hint;
  EXPOSE(keys, hint)
};

bool names(const UnlockRow& row, const UnlockEntry& entry) {
  return std::ranges::count(row.shown, entry) + std::ranges::count(row.hidden, entry) > 0;
}

}  // namespace

void UnlockHint::wake() {
  static const auto kHints = table<HintRow>("rewards/unlock_hints");
  const List<UnlockRow>& rows = unlockTable(unlocks);
  const auto source = std::ranges::find_if(rows, [&](const UnlockRow& row) { return names(row, entry); });
  if (source == rows.end()) return;
  const auto words = std::ranges::find_if(
      kHints, [&](const HintRow& row) { return matchesPattern(source->keys[0].name(), row.keys); });
  if (words == kHints.end()) return;
  const Ref<Text> text = object().get<Text>();
  // A counter must exceed above, so the number told is the first that is enough: above 4 gives the
  // hint followed by 5.
  text->setText(source->above ? concat(words->hint, " ", *source->above + 1) : words->hint);
}

}  // namespace shabgard
