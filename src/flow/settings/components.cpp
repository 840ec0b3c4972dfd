/*
 * Registers the codes that three of the settings may hold, and the component types of this folder,
 * each type under its own class name.
 */
#include "flow/settings/difficulty.h"
#include "flow/settings/graphics.h"
#include "flow/settings/highlight.h"
#include "flow/settings/hud_options.h"
#include "flow/settings/settings_panel.h"
#include "keys/codes.h"
#include "platform/content/codes.h"
#include "platform/render/particles.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addSettingsComponents(ComponentTypes& types) {
  // The name of a set is the one that `Code<"difficulty">` and its like carry in the headers, so a
  // renamed set has to change in both places.
  registerCodes("difficulty", {codes::kEasy, codes::kNormal, codes::kHard, codes::kVeryHard, codes::kExtreme,
                               codes::kNightmare});
  registerCodes("graphics", {codes::kTopGraphics, codes::kFullGraphics, codes::kNoParticles,
                             codes::kNoParticlesOrLights});
  registerCodes("horde type", {codes::kNormalHorde, codes::kRushHorde});
  types.add<settingpanel>("settingpanel");
  types.add<ChosenWhile>("ChosenWhile");
  types.add<Difficulty>("Difficulty");
  types.add<GraphicChng>("GraphicChng");
  types.add<partice_max>("partice_max");
  types.add<mimimalhud>("mimimalhud");
}

}  // namespace shabgard
