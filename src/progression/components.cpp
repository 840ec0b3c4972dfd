/*
 * Registers the camp's component types and then five more, each under a string equal to its class
 * name. The strings are written by hand, so renaming a class leaves its registered name as it was.
 */
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/hero/magic_stones.h"
#include "progression/hero/prestige.h"
#include "progression/hero/skill_tree.h"
#include "progression/level/experience.h"

namespace shabgard {

void addCampComponents(ComponentTypes& types);

void addProgressionComponents(ComponentTypes& types) {
  addCampComponents(types);
  types.add<levelsystem>("levelsystem");
  types.add<levelshow>("levelshow");
  types.add<Hero_Skill>("Hero_Skill");
  types.add<prestige>("prestige");
  types.add<magicstone>("magicstone");
}

}  // namespace shabgard
