#include "flow/modes/survival/evil_form.h"

#include "hero/controller/hero_controller.h"

namespace shabgard {

void EvilFormBody::enable() {
  if (notice) notice->show();
  ride();
}

void EvilFormBody::update() { ride(); }

void EvilFormBody::disable() {
  if (notice) notice->hide();
}

void EvilFormBody::ride() {
  // The hero may be made after this object is shown, and made again at a checkpoint.
  playermovement* hero = find<playermovement>();
  if (!hero || object().parent() == &hero->object()) return;
  object().setParent(&hero->object());
  object().setLocalPose({}, 0, {1, 1});
}

}  // namespace shabgard
