#include "flow/play/pause.h"

#include "flow/scenes/scene_fader.h"
#include "hero/spawn/bonuses.h"
#include "keys/scenes.h"
#include "platform/clock/game_time.h"
#include "platform/content/sentences.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {

namespace {

struct Toast {
  std::string_view news;
  std::string_view sentence;  ///< Its name in `flow/texts`.
};

constexpr Toast kToasts[] = {
    {"item", "secretFound"},
    {"quest", "questDone"},
    {"challenge", "challengeDone"},
};

}  // namespace

void backbtn::update() {
  // A player who turns to another app finds the game paused when he comes back, as a phone game should be.
  if (input().sentAway() && !pauseShown()) return UIPAUSE();
  // A screen opened over the level, such as a camp building's, takes the back key for its own back button.
  if (a == 0 && input().keyHeld(Key::Back) && !touches().takesKey(Key::Back)) UIPAUSE();
}

bool backbtn::pauseShown() const { return (startmenu ? START : bpanel)->active(); }

void backbtn::Pause() {
  const bool wasOpen = pauseShown();
  (startmenu ? START : bpanel)->setActive(!wasOpen);
  if (!surv) return;
  if (wasOpen) {
    NormalTime();
  } else {
    gameTime().scale = 0;
  }
}

void backbtn::UIPAUSE() {
  Simple_PAUSE();
  if (startmenu) startshower();
}

void backbtn::Simple_PAUSE() {
  Pause();
  ++a;
}

void backbtn::startshower() {
  if (START) Skill1 = copyOf(*START, START->parent());
}

void backbtn::open(const Template& panel) {
  Skill1 = panel.spawn();
  a = 0;
}

void backbtn::Skill_Set() {
  if (auto* bonuses = find<Power>()) bonuses->setafterskill();
}

void backbtn::NormalTime() {
  if (surv) gameTime().scale = 1;
  a = 0;
}

void backbtn::Exit() {
  if (surv) gameTime().scale = 1;
  if (auto* fader = find<SceneFader>()) fader->fadeto(kMenuScene);
}

void backbtn::Secretshow(std::string_view news) {
  for (const Toast& toast : kToasts) {
    if (toast.news == news) toastText_ = sentence("flow/texts", toast.sentence);
  }
  const Ref<Text> text = secret.spawn()->getInChildren<Text>(Search::All);
  if (!toastText_.empty()) text->setText(std::string(toastText_));
  a = 0;
}

void startmng::start() {
  if (const Object* canvas = findByTag("uicanvas")) back_btn = canvas->get<backbtn>();
}

void startmng::exit_command() {
  relay(&backbtn::Exit);
  dropCheckpointHolder();
}

void startmng::relay(void (backbtn::*command)()) {
  if (back_btn) (*back_btn.*command)();
}

}  // namespace shabgard
