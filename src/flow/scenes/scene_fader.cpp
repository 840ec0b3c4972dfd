/*
 * Starting a scene sets two routines going, the fade and the backup upload, and then shows any
 * save notice. Leaving runs from fadeto(), which records the target, to fadeout(), which picks the
 * real destination and hands it to the loading screen.
 */
#include "flow/scenes/scene_fader.h"

#include "flow/scenes/loading_screen.h"
#include "flow/scenes/save_notice.h"
#include "hero/spawn/checkpoint_holder.h"
#include "keys/flow.h"
#include "keys/progression.h"
#include "keys/scenes.h"
#include "keys/world.h"
#include "platform/clock/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"

namespace shabgard {

namespace {

constexpr int kFrameRate = 120;
constexpr float kFadeSeconds = 1;

}  // namespace

void SceneFader::start() {
  gameTime().targetFrameRate = kFrameRate;
  gameTime().keepScreenAwake = true;
  fadein();
  ersal();
  showSaveNotice();
}

Routine SceneFader::fadein() {
  for (float left = kFadeSeconds; left > 0;) {
    left -= frameTime();
    // The last pass runs with `left` at or below 0: with 0.02 s left and a frame of 0.03 s the
    // curve is read at -0.01, and the cover keeps that opacity.
    img->color = {0, 0, 0, curve.at(left)};
    co_await nextFrame();
  }
}

void SceneFader::fadeto(std::string scene) {
  prefs().set(keys::checkpointResume, "f");
  if (checkpointisactive) {
    dropCheckpointHolder();
  } else if (!checkpointisactive.cleared()) {
    return;
  }
  scenename = std::move(scene);
  fadeout();
}

void SceneFader::fadeout() {
  // A gate bars the way on, never the way back to the menu.
  const bool barred = gateIsShut() && !sameScene(scenename, kMenuScene);
  if (auto* loading = find<LOADING>()) loading->LoadScene(barred ? kPackShopScene : scenename);
}

bool SceneFader::gateIsShut() const {
  int pack = 1;
  // `pack` counts along with this list, so its order decides the key: if lvlbuy3 is the first one
  // set, levelPack(3) is read.
  for (const Flag* gate : {&lvlbuy1, &lvlbuy2, &lvlbuy3, &lvlbuy4}) {
    if (*gate) return !prefs().isSet(keys::levelPack(pack));
    ++pack;
  }
  return false;
}

void SceneFader::baseloader(int stage) { prefs().set(keys::campStage, stage); }

void SceneFader::Exitgame() { scenes().quit(); }

void dropCheckpointHolder() {
  if (auto* holder = find<CHECKPOINTMNG>()) holder->destroyer();
}

}  // namespace shabgard
