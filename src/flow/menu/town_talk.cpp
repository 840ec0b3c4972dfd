/*
 * Runs an endless ticker from each enable: it draws a line's number, waits, shows the line, and
 * waits again before the next draw.
 */
#include "flow/menu/town_talk.h"

#include "platform/clock/random.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr int kMostTickerLines = 14;
constexpr float kTickerStepSeconds = 4;

}  // namespace

void world_chatFA::enable() {
  stopRoutines();
  tick();
}

Routine world_chatFA::tick() {
  while (true) {
    message = randomInt(1, numberOfMessages);
    a = true;
    co_await waitRealTime(kTickerStepSeconds);
    // Numbers count from 1 but the list from 0, so message 5 shows tx1[4].
    if (message <= kMostTickerLines && tx1.has(message - 1)) GameChat->setText(tx1[message - 1]);
    a = false;
    co_await waitRealTime(kTickerStepSeconds);
  }
}

}  // namespace shabgard
