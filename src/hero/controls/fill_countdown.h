#pragma once

#include "platform/clock/game_time.h"
#include "platform/ui/image.h"

namespace shabgard {

/// Whether a cooldown's fill has run so low that its button may be used again.
inline bool hasRunDown(const Ref<Image>& fill) { return fill->fill <= 0.01f; }

/// Runs `fill` down from full to empty in `seconds`, as a routine of `owner`, whose `check` it calls in
/// every frame.
template <class Owner>
Routine countDown(Owner& owner, Ref<Image> fill, float seconds, void (Owner::*check)()) {
  for (float left = seconds;;) {
    left -= frameTime();
    fill->setFill(left > 0 ? left / seconds : 0);
    (owner.*check)();
    if (left <= 0) co_return;
    co_await nextFrame();
  }
}

/// A button that has just appeared is not ready for this long.
inline constexpr float kWarmUpSeconds = 1;

}  // namespace shabgard
