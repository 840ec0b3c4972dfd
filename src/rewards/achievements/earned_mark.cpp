/*
 * Shows one of two objects, chosen by a flag or, where no flag is named, by a counter.
 */
#include "rewards/achievements/earned_mark.h"

#include "platform/store/preferences.h"

namespace shabgard {

void EarnedMark::refresh() {
  const bool earnedNow = flag.empty() ? prefs().get(count) > above : prefs().is(flag, is);
  earned->setActive(earnedNow);
  locked->setActive(!earnedNow);
}

}  // namespace shabgard
