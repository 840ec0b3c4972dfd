#pragma once

#include "platform/scene/component.h"
#include "rewards/unlocks/unlock_table.h"

namespace shabgard {

/// Has the text on its object tell where an entry of an unlock table is earned, in the words of
/// `tables/rewards/unlock_hints.yaml`. An entry that no row names keeps the text that it has.
class UnlockHint : public Component {
 public:
  std::string unlocks;  ///< The unlock table.
  UnlockEntry entry;

  void wake() override;

  EXPOSE(unlocks, entry)
};

}  // namespace shabgard
