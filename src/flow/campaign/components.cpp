/*
 * Registers the campaign's level choice and level map components under the names by which content
 * refers to them, as one step of addFlowComponents.
 */
#include "flow/campaign/level_choice.h"
#include "flow/campaign/level_map.h"
#include "flow/scenes/scene_fader.h"
#include "platform/scene/registration.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll.h"

namespace shabgard {

void addCampaignComponents(ComponentTypes& types) {
  types.add<continue_level>("continue_level");
  types.add<levelselector2>("levelselector2");
  types.add<levelmanager>("levelmanager");
  types.add<NewLevelBuy>("NewLevelBuy");
}

}  // namespace shabgard
