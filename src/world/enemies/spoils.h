#pragma once

// What the hero gets out of wounding and killing enemies.

#include "platform/store/key.h"

namespace shabgard {

/// Whether his sword is of one of the two top rarities.
bool carriesRareSword();

// The gifts of magic stones, for those who wear them.
void rewardBrokenHead();
void rewardBrokenHelmet();
void rewardParry();
/// A chance of ammunition and of health after a kill.
void dropSupplies();

/// Raises a counter that content has named, if it has named one.
void countKill(const IntKey& counter);
/// Raises the event's counter too, when `counter` is that of Farjam's soldiers.
void countFarjamKill(const IntKey& counter);

}  // namespace shabgard
