#pragma once

// What each difficulty does to the enemies and guards of a level, from the table `world/difficulties`.
// Each number is added to what the template gives, but a guard's warning, which it sets.

#include <string>

#include "keys/codes.h"
#include "platform/content/codes.h"
#include "platform/content/expose.h"

namespace shabgard {

/// An enemy's health, speed, and the seconds that it waits longer before it gives chase.
struct Toughening {
  float health = 0, speed = 0, chaseDelay = 0;
  EXPOSE(health, speed, chaseDelay)
};

/// An enemy's shot: its damage, its speed and how far off it aims upward.
struct Hastening {
  int damage = 0;
  float speed = 0;
  int aimError = 0;
  EXPOSE(damage, speed, aimError)
};

/// A guard's seconds of warning before the alarm, and how much longer a mine blinds it.
struct GuardWatch {
  float warningSeconds = 0, longerBlindness = 0;
  EXPOSE(warningSeconds, longerBlindness)
};

struct DifficultyRow {
  Code<"difficulty"> code;
  Toughening footman;  ///< Enemies on foot that fight up close.
  Toughening archer;   ///< Archers and gunmen.
  float strike = 0;    ///< The damage of a blow.
  Hastening shot;
  GuardWatch guard;
  EXPOSE(code, footman, archer, strike, shot, guard)
};

/// The row of the present difficulty; where the table has none, a row without a code, which changes nothing.
const DifficultyRow& difficultyRow();

}  // namespace shabgard
