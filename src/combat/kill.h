#pragma once

#include <vector>

#include "platform/store/key.h"

namespace shabgard {

class Object;

/// What a kill pays the hero.
enum class Experience {
  None,
  Plain,         ///< The usual share, whoever plays and whatever the difficulty.
  ByDifficulty,  ///< More on harder settings, a horde's at the usual share; only the first hero earns it.
};

/// One death, as the victim that died describes it to the record.
struct Kill {
  Object* body = nullptr;  ///< The one who died.
  IntKey kind;             ///< The counter of its kind and of its model, if content names them.
  IntKey model;
  IntKey farjamSign;          ///< Which of its counters tells one of Farjam's soldiers.
  std::vector<IntKey> sorts;  ///< Counters of its own sort: of archers, bombers, the elite.
  IntKey gun;                 ///< The gun credited with it,
  bool gunEvent = false;      ///< and whether that gun's kills count for the event.
  bool enemy = true;          ///< Counts among the enemies killed; a drone does not.
  bool events = true;         ///< Counts for the event's kills.
  bool coins = true;          ///< Drops coins.
  bool horde = false;         ///< Of a horde: scores in it, and drops its coins.
  Experience experience = Experience::ByDifficulty;
  bool judged = false;  ///< Achievements and daily challenges are judged at once.
};

/// Whether the hero's sword is of one of the two top rarities: its kills count for the event.
bool carriesRareSword();

/// Everything that the rest of the game learns of a kill, in one fixed order: the counters, the coins, the
/// horde's score, experience, the counters of its kind, then achievements and challenges, which read them.
void recordKill(const Kill& kill);

}  // namespace shabgard
