/*
 * Moves a component through its life cycle: changes to its flags are followed by `refreshLive`,
 * which compares the new state with the last one and calls `enable` or `disable` on a difference.
 */
#include "platform/scene/component.h"

#include "platform/scene/world.h"

namespace shabgard {

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  refreshLive();
}

void Component::removeComponent() {
  if (removed_ || !object_->inWorld()) return;
  removed_ = true;
  World::current().unlist(*this);
  World::current().removeAtFrameEnd(*this);
  stopRoutines();
  refreshLive();
}

Routine Component::callLater(std::string operation, float seconds, float interval) {
  // Looked up before the first wait, so an unknown name fails inside the caller's own call.
  const Operation& target = type_->operation(operation, Node());
  co_await wait(seconds);
  target.call(*this);
  while (interval > 0) {
    co_await wait(interval);
    target.call(*this);
  }
}

void Component::wakeOnce() {
  if (woken_ || removed_ || !object_->active()) return;
  woken_ = true;
  wake();
}

void Component::refreshLive() {
  const bool live = enabled_ && woken_ && !removed_ && object_->active();
  if (live == live_) return;
  // Set before the calls below, so that a nested `refreshLive` does not repeat them.
  live_ = live;
  if (!live) return disable();
  if (!started_) World::current().startSoon(*this);
  enable();
}

}  // namespace shabgard
