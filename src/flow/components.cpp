/*
 * Registers the flow layer's own components, then hands the same ComponentTypes to the campaign,
 * menu, settings, mode and story functions, so that one call to addFlowComponents covers them all.
 */
#include "flow/play/game_manager.h"
#include "flow/play/pause.h"
#include "flow/play/text_panels.h"
#include "flow/scenes/loading_screen.h"
#include "flow/scenes/scene_fader.h"
#include "flow/start/first_run.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace shabgard {

// These are declared here by hand, so a parameter list changed only at a definition is noticed by
// the linker, not by the compiler.
void addCampaignComponents(ComponentTypes& types);
void addMenuComponents(ComponentTypes& types);
void addSettingsComponents(ComponentTypes& types);
void addModeComponents(ComponentTypes& types);
void addStoryComponents(ComponentTypes& types);

void addFlowComponents(ComponentTypes& types) {
  types.add<firsttime>("firsttime").startsEarly();
  types.add<SceneFader>("SceneFader");
  types.add<LOADING>("LOADING");
  types.add<levelloader>("levelloader");
  types.add<gamemanager>("gamemanager");
  types.add<backbtn>("backbtn");
  types.add<startmng>("startmng");
  types.add<TextPanel>("TextPanel");
  addCampaignComponents(types);
  addMenuComponents(types);
  addSettingsComponents(types);
  addModeComponents(types);
  addStoryComponents(types);
}

}  // namespace shabgard
