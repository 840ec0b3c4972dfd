#pragma once

// What the hero gets out of wounding and killing enemies.

#include "platform/store/key.h"

namespace shabgard {

// The gifts of magic stones, for those who wear them.
void rewardBrokenHead();
void rewardBrokenHelmet();
void rewardParry();
/// A chance of ammunition and of health after a kill.
void dropSupplies();

}  // namespace shabgard
