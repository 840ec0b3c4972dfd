#include "flow/campaign/level_choice.h"
#include "flow/menu/main_menu.h"
#include "flow/menu/stored_values.h"
#include "flow/play/game_manager.h"
#include "flow/play/pause.h"
#include "flow/scenes/loading_screen.h"
#include "flow/scenes/scene_fader.h"
#include "flow/start/first_run.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace shabgard {

void addFlowComponents(ComponentTypes& types) {
  types.add<firsttime>("firsttime");
  types.add<SceneFader>("SceneFader");
  types.add<LOADING>("LOADING");
  types.add<levelloader>("levelloader");
  types.add<gamemanager>("gamemanager");
  types.add<backbtn>("backbtn");
  types.add<startmng>("startmng");
  types.add<continue_level>("continue_level");
  types.add<levelselector2>("levelselector2");
  types.add<mainmenu>("mainmenu");
  types.add<backbtnmenu>("backbtnmenu");
  types.add<HiddenBehind>("HiddenBehind");
  types.add<StoredNumber>("StoredNumber");
  types.add<StoredFill>("StoredFill");
}

}  // namespace shabgard
