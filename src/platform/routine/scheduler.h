#pragma once

#include <queue>
#include <vector>

#include "platform/core/service.h"
#include "platform/routine/routine.h"

namespace shabgard {

/// Resumes waiting routines when they are due, those due at the same time in the order of their waits.
/// It holds them by handle, so a stopped routine's entry simply finds nothing when its time comes.
class Scheduler : public Service<Scheduler> {
 public:
  void beginFrame();
  void resumeDue();

  Routine enrol(RoutinePromise& promise);
  void forget(Routine routine);
  RoutinePromise* find(Routine routine) const;
  void resumeAfter(Routine routine, const Delay& delay);
  void resumeWhen(Routine routine, const Condition& condition);

 private:
  struct Slot {
    RoutinePromise* promise = nullptr;
    std::uint32_t generation = 1;
  };
  struct Sleeper {
    double due;
    std::uint64_t ticket;
    Routine routine;
    bool operator>(const Sleeper& other) const {
      return due != other.due ? due > other.due : ticket > other.ticket;
    }
  };
  struct Poller {
    Routine routine;
    const Condition* condition;  ///< Lives in the routine's frame; none for a plain wait of one frame.
  };
  using Heap = std::priority_queue<Sleeper, std::vector<Sleeper>, std::greater<>>;

  void wakeSleepers(Heap& sleepers, double now);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  Heap gameSleepers_;
  Heap realSleepers_;
  std::vector<Poller> thisFrame_;
  std::vector<Poller> nextFrame_;
  std::uint64_t tickets_ = 0;
};

}  // namespace shabgard
