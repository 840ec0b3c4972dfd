/*
 * Registers the menu's components for addFlowComponents: the main menu, tips, ticker, stored
 * values and statistics. Each string is the name that content uses for the type, so renaming a
 * class need not change it.
 */
#include "flow/menu/main_menu.h"
#include "flow/menu/statistics.h"
#include "flow/menu/stored_values.h"
#include "flow/menu/tips.h"
#include "flow/menu/town_talk.h"
#include "flow/scenes/scene_fader.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void addMenuComponents(ComponentTypes& types) {
  types.add<mainmenu>("mainmenu");
  types.add<backbtnmenu>("backbtnmenu");
  types.add<HiddenBehind>("HiddenBehind");
  types.add<StoredNumber>("StoredNumber");
  types.add<StoredFill>("StoredFill");
  types.add<manupanelcode>("manupanelcode");
  types.add<world_chatFA>("world_chatFA");
  types.add<PAUSE_MENUCHAT>("PAUSE_MENUCHAT");
  types.add<statistics>("statistics");
}

}  // namespace shabgard
