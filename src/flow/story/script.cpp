/*
 * Steps through a conversation: `say` shows a line and opens the way for `next`, which moves on or
 * fires `ended`. `listening_` is the gate between them, so calls to `next` during a line's wait
 * are dropped.
 */
#include "flow/story/script.h"

#include <algorithm>

#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr float kGlanceSeconds = 2;
constexpr float kBytesReadPerSecond = 34;  // A Persian letter is two bytes.

}  // namespace

void Script::enable() {
  line = 0;
  say();
}

void Script::next() {
  if (!listening_) return;
  listening_ = false;
  if (!lines.has(++line)) return ended.fire();
  turned.fire(std::to_string(line));
  say();
}

Routine Script::say() {
  const SpokenLine& spoken = lines[line];
  words->setText(spoken.text);
  if (!spoken.who.id.empty()) pointOut(spoken.who);

  listening_ = false;
  // A timed line of 68 bytes stays 2 + 68 / 34 = 4 seconds, unless `pause` is longer.
  const float seconds =
      std::max(pause, timed ? kGlanceSeconds + spoken.text.size() / kBytesReadPerSecond : 0);
  if (seconds > 0 && lines.has(line)) co_await wait(seconds);
  listening_ = true;
  if (!timed && lines.has(line)) co_return;
  co_await nextFrame();
  next();
}

void Script::pointOut(const CastMember& who) {
  const auto portrays = [&](const Ref<Portrait>& portrait) { return portrait->who.id == who.id; };
  // The handover comes before the loop, which compares the ids as they then stand.
  if (!portraits.empty() && std::ranges::none_of(portraits, portrays)) portraits.back()->present(who);
  for (const Ref<Portrait>& portrait : portraits) portrait->setSpeaking(portrays(portrait));
}

}  // namespace shabgard
