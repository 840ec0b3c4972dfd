#pragma once

#include <initializer_list>

#include "platform/store/key.h"

namespace shabgard {

/// An amount of what one purse holds: coins, gems, a camp material.
struct Cost {
  IntKey purse;
  int amount = 0;
};

/// Takes every cost from its stored purse, or, when any purse is short, nothing at all.
///
///     if (!spend({{keys::coins, 400}, {keys::orbs, 20}})) return;
[[nodiscard]] bool spend(std::initializer_list<Cost> costs);
[[nodiscard]] inline bool spend(const IntKey& purse, int amount) { return spend({{purse, amount}}); }

}  // namespace shabgard
