#pragma once

// What the upgrade panel writes for a weapon's stat at one grade.

#include <optional>
#include <string>

#include "armoury/ladder.h"
#include "keys/armoury.h"

namespace shabgard {

/// A gun's stat in one of its upgrade slots, or none where the gun or the grade has none.
std::optional<std::string> gunStatText(WeaponKind kind, int model, int slot, Grade grade);
/// A sword's stat: numbers in the first three slots, a sentence about its perk in the last.
std::optional<std::string> swordStatText(int model, int slot, Grade grade);

}  // namespace shabgard
