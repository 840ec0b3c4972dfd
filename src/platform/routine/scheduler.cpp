/*
 * Keeps waiting routines in two heaps, for game time and real time, and in a list of those to look
 * at in the next frame. `beginFrame` must move that list into place before `resumeDue` goes
 * through it. Entries are handles, which `find` checks against their slot's generation before
 * anything is resumed.
 */
#include "platform/routine/scheduler.h"

#include "platform/clock/game_time.h"

namespace shabgard {
namespace {

/// Sixty sixtieths must count as a second, however they were rounded.
constexpr double kRounding = 1e-6;

}  // namespace

Routine Scheduler::enrol(RoutinePromise& promise) {
  if (freeSlots_.empty()) {
    freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  Routine routine;
  routine.slot_ = freeSlots_.back();
  routine.generation_ = slots_[routine.slot_].generation;
  freeSlots_.pop_back();
  slots_[routine.slot_].promise = &promise;
  return routine;
}

// Raising the generation makes old handles stale: once slot 3 has gone from generation 1 to 2, a
// handle to (3, 1) finds nothing, even with a new routine in the slot.
void Scheduler::forget(Routine routine) {
  slots_[routine.slot_] = {nullptr, routine.generation_ + 1};
  freeSlots_.push_back(routine.slot_);
}

RoutinePromise* Scheduler::find(Routine routine) const {
  const bool current =
      routine.slot_ < slots_.size() && slots_[routine.slot_].generation == routine.generation_;
  return current ? slots_[routine.slot_].promise : nullptr;
}

void Scheduler::resumeAfter(Routine routine, const Delay& delay) {
  // A wait within `kRounding` would already be due if put in a heap, and a routine looping on such
  // waits would keep `wakeSleepers` from ending.
  if (!(delay.seconds > 2 * kRounding)) {
    nextFrame_.push_back({routine, nullptr});
  } else if (delay.realTime) {
    realSleepers_.push({gameTime().realNow() + delay.seconds, tickets_++, routine});
  } else {
    gameSleepers_.push({gameTime().now() + delay.seconds, tickets_++, routine});
  }
}

void Scheduler::resumeWhen(Routine routine, const Condition& condition) {
  nextFrame_.push_back({routine, &condition});
}

void Scheduler::beginFrame() {
  thisFrame_.clear();
  thisFrame_.swap(nextFrame_);
}

void Scheduler::resumeDue() {
  for (const Poller& poller : thisFrame_) {
    RoutinePromise* promise = find(poller.routine);
    if (!promise) continue;
    if (!poller.condition || poller.condition->holds()) {
      promise->resume();
    } else {
      nextFrame_.push_back(poller);
    }
  }
  wakeSleepers(gameSleepers_, gameTime().now());
  wakeSleepers(realSleepers_, gameTime().realNow());
}

void Scheduler::wakeSleepers(Heap& sleepers, double now) {
  while (!sleepers.empty() && sleepers.top().due <= now + kRounding) {
    RoutinePromise* promise = find(sleepers.top().routine);
    // Popped before the resume, since the routine may push its next wait onto this same heap.
    sleepers.pop();
    if (promise) promise->resume();
  }
}

}  // namespace shabgard
