/*
 * Edits a UTF-8 text by decoding it to code points and back, so typing, erasing and masking work
 * on letters, not bytes. Edits go through `change`, and `lateUpdate` copies the result to the
 * shown `Text`.
 */
#include "platform/ui/text_input.h"

#include <algorithm>

#include "platform/clock/game_time.h"
#include "platform/text/utf8.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {
namespace {

constexpr char32_t kMask = U'•';

}  // namespace

void Input::focus() { touches().setFocus(this); }
bool Input::focused() const { return touches().focus() == this; }

void Input::fingerUp(const Finger& finger) {
  if (finger.inside && !finger.cancelled) focus();
}

void Input::type(std::string_view letters) {
  std::u32string all = decodeUtf8(text);
  for (const char32_t letter : decodeUtf8(letters)) {
    // Control characters and letters past the limit are dropped one at a time; those already added
    // stay.
    if (letter >= U' ' && std::ssize(all) < limit) all += letter;
  }
  change(all);
}

void Input::erase() {
  std::u32string all = decodeUtf8(text);
  if (all.empty()) return;
  all.pop_back();
  change(all);
}

void Input::change(std::u32string_view letters) {
  text = encodeUtf8(letters);
  changed.fire(text);
}

void Input::submit() {
  // Focus goes first, so a listener of `submitted` can set it again.
  touches().setFocus(nullptr);
  submitted.fire(text);
}

void Input::lateUpdate() {
  placeholder->setActive(text.empty() && !focused());
  Text* shown = object().get<Text>();
  if (!shown) return;
  shown->text = masked ? encodeUtf8(std::u32string(decodeUtf8(text).size(), kMask)) : text;
  // The caret is lit for the first 0.6 of each second.
  shown->caret = focused() && std::fmod(gameTime().realNow(), 1.0) < 0.6;
}

}  // namespace shabgard
