#include "flow/scenes/loading_screen.h"

#include <algorithm>

#include "keys/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace shabgard {

namespace {

constexpr float kCoverSeconds = 3;

}  // namespace

void LOADING::wake() {
  if (find<LOADING>() != this) return object().destroy();
  if (auto* overlay = object().getInChildren<Canvas>(Search::All)) canvas = overlay->object();
}

void LOADING::LoadScene(std::string scenename) {
  if (load_.running()) return;
  canvas->show();
  load_ = BeginLoad(std::move(scenename));
}

Routine LOADING::BeginLoad(std::string scenename) {
  // In real time, so that a game left while paused still leaves.
  co_await waitRealTime(kCoverSeconds);
  operation = scenes().loadInBackground(scenename);
  // A way on that is not there yet leads back to the menu, rather than leaving the player behind the cover.
  if (operation.done()) operation = scenes().loadInBackground(kMenuScene);
  co_await until([this] { return operation.done(); });
  operation = {};
  canvas->hide();
}

Routine levelloader::LoadAsynchronously(int sceneIndex) {
  const SceneLoad load = scenes().loadInBackground(sceneIndex);
  if (load.done()) co_return;  // there is no such scene
  loadingscreen->show();
  while (!load.done()) {
    slider->setValue(std::min(load.progress() / SceneLoad::kProgressWhenRead, 1.f));
    co_await nextFrame();
  }
}

}  // namespace shabgard
