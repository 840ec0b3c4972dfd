/*
 * Registers the puzzle components by name, and settles the one order of starting that they depend
 * on.
 */
#include "platform/audio/sound.h"
#include "platform/physics/shapes.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/puzzles/combination_lock.h"
#include "world/puzzles/displays.h"
#include "world/puzzles/keypad.h"
#include "world/puzzles/lock_pick.h"
#include "world/puzzles/progress.h"
#include "world/puzzles/timing_hack.h"

namespace shabgard {

void addPuzzleComponents(ComponentTypes& types) {
  types.add<lockmanager>("lockmanager");
  // lockmanager::start() copies the drawn digits as its answer, so the draw has to come first;
  // otherwise the lock would hold the values from before it, and the digits shown in the level
  // would not open it.
  types.add<random_num_puzzle>("random_num_puzzle").startsEarly();
  types.add<onenterchangepos>("onenterchangepos");
  types.add<PUZZLE_MONITOR>("PUZZLE_MONITOR");
  types.add<KEYLOCK_DIGIT>("KEYLOCK_DIGIT");
  types.add<lockpickmanager>("lockpickmanager");
  types.add<lettermanager>("lettermanager");
  types.add<adad>("adad");
  types.add<fillwait>("fillwait");
  types.add<hack_manager>("hack_manager");
}

}  // namespace shabgard
