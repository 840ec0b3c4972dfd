/*
 * Leads the player from the menu into a level. When it starts, continue_level turns the stored key
 * of the last level into a scene name, and load later opens whatever levelload then holds.
 * levelselector2 instead disables the buttons beyond the stored progress and fades to the scene it
 * is given.
 */
#include "flow/campaign/level_choice.h"

#include <algorithm>

#include "flow/scenes/scene_fader.h"
#include "keys/flow.h"
#include "keys/progression.h"
#include "keys/scenes.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"

namespace shabgard {

namespace {

constexpr int kLevels = 53;
constexpr int kSideMissions = 5;
/// The levels that are played in the camp, in the order of its stages.
constexpr int kCampLevels[] = {2, 4, 8, 15, 21, 25, 33, 40};

}  // namespace

void continue_level::start() {
  levelname = prefs().get(keys::lastLevel);
  button_continue->setActive(prefs().has(keys::lastLevel));
  aimAtLastLevel();
}

void continue_level::aimAtLastLevel() {
  for (int side = 1; side <= kSideMissions; ++side) {
    if (levelname == keys::sideMissionUnlocked(side).name()) levelload = concat("lvlside", side);
  }
  for (int level = 1; level <= kLevels; ++level) {
    if (levelname != keys::levelUnlocked(level).name()) continue;
    const int* stage = std::ranges::find(kCampLevels, level);
    if (stage == std::end(kCampLevels)) {
      levelload = concat("lvl", level);
    } else {
      levelload = kCampScene;
      // The stage is the level's index in kCampLevels: level 15 stands at index 3, so stage 3 is
      // stored. This happens at start, before the button is pressed.
      prefs().set(keys::campStage, static_cast<int>(stage - kCampLevels));
    }
  }
}

void continue_level::load() {
  scenes().load(levelload);
  dropCheckpointHolder();
}

void levelselector2::start() {
  const int reached = prefs().has(keys::levelsReached) ? prefs().get(keys::levelsReached) : 1;
  // With 3 levels reached, buttons 0 to 2 are left alone and those from index 3 on are disabled.
  // The max keeps a negative stored number from becoming an index.
  for (int i = std::max(reached, 0); i < levelbuttons.count(); ++i) levelbuttons[i]->interactive = false;
}

void levelselector2::select(std::string levelname) {
  if (fader) fader->fadeto(std::move(levelname));
}

}  // namespace shabgard
