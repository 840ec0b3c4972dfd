/*
 * Puts a level's spoken lines on a bar or a two-speaker panel and plays the voice with the same
 * index. An index without text changes nothing on screen.
 */
#include "flow/story/level_talk.h"

#include "keys/flow.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void DIAL_INGAME_MNG::start() {
  baseaud = object().get<Sound>();
  if (onstart) ACTIVETXTBIG(0);
}

void DIAL_INGAME_MNG::ACTIVETXTBIG(int page) {
  // `matn0` alone decides whether a page exists, so `name0`, `name1` and `matn1` need an entry for
  // each of its pages.
  if (!matn0.has(page)) return;
  bigobj->show();
  basename0->setText(name0[page].title);
  basename1->setText(name1[page].title);
  basematn0->setText(matn0[page]);
  basematn1->setText(matn1[page]);
  speak(panelvoice, page);
}

void DIAL_INGAME_MNG::ACTIVETXT(int line) {
  if (!matn.has(line)) return;
  baseobj->show();
  basetxt->setText(matn[line]);
  if (ingamevoice.empty()) return;
  baseaud->stop();
  speak(ingamevoice, line);
}

void DIAL_INGAME_MNG::speak(const List<Clip>& voices, int line) {
  // Any setting other than the mark for off lets the voice play.
  if (voices.has(line) && !prefs().is(keys::voices, keys::voices.mark(false)))
    baseaud->playClip(voices[line]);
}

Routine DIAL_INGAME_MNG::GoNext(int page) {
  an->setTrigger("next");
  // The old page's words stay up for this half second of the animation.
  co_await wait(kTurnSeconds);
  ACTIVETXTBIG(page);
}

void DIAL_INGAME_MNG::GoEnd() { an->setTrigger("end"); }

}  // namespace shabgard
