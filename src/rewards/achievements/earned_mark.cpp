#include "rewards/achievements/earned_mark.h"

#include "platform/store/preferences.h"

namespace shabgard {

void EarnedMark::enable() {
  const bool set = prefs().isSet(flag);
  earned->setActive(set);
  locked->setActive(!set);
}

}  // namespace shabgard
