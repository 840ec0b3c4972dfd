#include "flow/menu/main_menu.h"

#include <algorithm>

#include "flow/scenes/scene_fader.h"
#include "keys/flow.h"
#include "platform/audio/sound.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/store/preferences.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {

void mainmenu::playgame() {
  prefs().set(keys::levelsReached, leveltounlocked);
  if (SCENEFADER) SCENEFADER->fadeto(nextlevel);
}

void mainmenu::quitgame() { scenes().quit(); }

void mainmenu::mainmenu1() {
  if (auto* fader = find<SceneFader>()) fader->fadeto("MENU");
}

void backbtnmenu::update() {
  // A dialog open over the page, such as an offer, takes the back key for its own close button.
  if (!input().keyPressed(Key::Back) || touches().takesKey(Key::Back)) return;
  panelActive->show();
  panelDActive->hide();
  AUDIO->play();
}

void HiddenBehind::lateUpdate() {
  page->setActive(std::ranges::none_of(screens, [](const auto& screen) { return screen->activeSelf(); }));
}

}  // namespace shabgard
