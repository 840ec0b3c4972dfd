/*
 * Tests the costs in a first pass and takes them in a second, so a refusal leaves the purses
 * untouched.
 */
#include "rewards/purses/spending.h"

#include "platform/store/preferences.h"

namespace shabgard {

bool spend(std::initializer_list<Cost> costs) {
  for (const Cost& cost : costs) {
    if (prefs().get(cost.purse) < cost.amount) return false;
  }
  for (const Cost& cost : costs) prefs().add(cost.purse, -cost.amount);
  return true;
}

}  // namespace shabgard
