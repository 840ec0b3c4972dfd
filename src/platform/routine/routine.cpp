/*
 * Binds each coroutine frame to its owner's linked list and to a scheduler slot for as long as the
 * routine counts as running. Construction attaches it; stopping or destruction detaches it. A wait
 * on a `Delay` or `Condition` passes through `suspend`, which either lets the scheduler take the
 * routine or destroys its frame.
 */
#include "platform/routine/routine.h"

#include <memory_resource>

#include "platform/routine/scheduler.h"

namespace shabgard {
namespace {

// The pool takes no locks, so frames must be made and freed on one thread.
std::pmr::memory_resource& framePool() {
  static std::pmr::unsynchronized_pool_resource pool;
  return pool;
}

}  // namespace

bool Routine::running() const { return Scheduler::exists() && Scheduler::current().find(*this); }

void Routine::stop() const {
  if (running()) Scheduler::current().find(*this)->stop();
}

void RoutineOwner::stopRoutines() {
  while (firstRoutine_) firstRoutine_->stop();
}

void* RoutinePromise::operator new(std::size_t size) { return framePool().allocate(size); }
void RoutinePromise::operator delete(void* frame, std::size_t size) { framePool().deallocate(frame, size); }

RoutinePromise::~RoutinePromise() { detach(); }

void RoutinePromise::attach(RoutineOwner& owner) {
  id_ = Scheduler::current().enrol(*this);
  owner_ = &owner;
  next_ = owner.firstRoutine_;
  if (next_) next_->previous_ = this;
  owner.firstRoutine_ = this;
}

// Runs twice for a stopped routine, from `stop` and then from the destructor; the cleared owner
// makes the second call do nothing.
void RoutinePromise::detach() {
  if (!owner_) return;
  (previous_ ? previous_->next_ : owner_->firstRoutine_) = next_;
  if (next_) next_->previous_ = previous_;
  owner_ = nullptr;
  Scheduler::current().forget(id_);
}

void RoutinePromise::stop() {
  detach();
  // One that stops itself, say by hiding its own object, goes on to its next wait.
  if (!executing_) RoutineHandle::from_promise(*this).destroy();
}

bool RoutinePromise::suspend() {
  // Cleared first, so that `stop` may destroy the frame. After a false result the promise and the
  // awaiter in that frame are gone and must not be touched.
  executing_ = false;
  if (owner_ && owner_->keepsRoutines()) return true;
  stop();
  return false;
}

void RoutinePromise::resume() {
  executing_ = true;
  RoutineHandle::from_promise(*this).resume();
}

void Delay::await_suspend(RoutineHandle routine) const {
  RoutinePromise& promise = routine.promise();
  if (promise.suspend()) Scheduler::current().resumeAfter(promise.get_return_object(), *this);
}

void Condition::await_suspend(RoutineHandle routine) const {
  RoutinePromise& promise = routine.promise();
  if (promise.suspend()) Scheduler::current().resumeWhen(promise.get_return_object(), *this);
}

}  // namespace shabgard
