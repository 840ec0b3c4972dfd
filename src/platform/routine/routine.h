#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace shabgard {

class RoutineOwner;
class RoutinePromise;

/// A waiting routine: a member coroutine of a component. Calling it starts it, and it runs up to its
/// first `co_await` inside that call. It ends when its component is removed or its object deactivated.
/// Take its parameters by value. The returned handle can be dropped, kept to stop it, or awaited.
///
///     Routine playermovement::Powerback(int seconds) {
///       co_await wait(seconds);
///       nodmg = false;
///     }
class Routine {
 public:
  using promise_type = RoutinePromise;

  bool running() const;
  void stop() const;

 private:
  friend class Scheduler;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// What routines belong to. Components are the only owners.
class RoutineOwner {
 public:
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;

  void stopRoutines();

 protected:
  RoutineOwner() = default;
  ~RoutineOwner() { stopRoutines(); }
  /// While this is false, a routine ends at its first wait.
  virtual bool keepsRoutines() const = 0;

 private:
  friend class RoutinePromise;
  RoutinePromise* firstRoutine_ = nullptr;
};

/// The compiler's side of a routine.
class RoutinePromise {
 public:
  /// g++ 12 finds this constructor only when the owner's type is deduced.
  template <class Owner, class... Parameters>
  explicit RoutinePromise(Owner&& owner, Parameters&&...) {
    attach(owner);
  }
  ~RoutinePromise();

  /// Frames are pooled: a fight starts thousands of routines a second.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size);

  Routine get_return_object() const { return id_; }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() {
    executing_ = false;
    throw;
  }

  /// Called at every wait. False when the routine had been stopped, and is now gone.
  bool suspend();
  void resume();
  void stop();

 private:
  friend class RoutineOwner;
  void attach(RoutineOwner& owner);
  void detach();

  Routine id_;
  RoutineOwner* owner_ = nullptr;  ///< None once stopped.
  RoutinePromise* previous_ = nullptr;
  RoutinePromise* next_ = nullptr;
  bool executing_ = true;
};

using RoutineHandle = std::coroutine_handle<RoutinePromise>;

/// What `wait`, `waitRealTime` and `nextFrame` return.
struct [[nodiscard]] Delay {
  float seconds;
  bool realTime;

  bool await_ready() const { return false; }
  void await_suspend(RoutineHandle routine) const;
  void await_resume() const {}
};

/// Seconds of game time; 0 or less resumes in the next frame.
inline Delay wait(float seconds) { return {seconds, false}; }
inline Delay waitRealTime(float seconds) { return {seconds, true}; }
inline Delay nextFrame() { return {0, false}; }

/// Base of waits that end when something holds; it is asked once a frame, whatever the time scale.
class Condition {
 public:
  virtual bool holds() const = 0;

  bool await_ready() const { return holds(); }
  void await_suspend(RoutineHandle routine) const;
  void await_resume() const {}

 protected:
  ~Condition() = default;
};

template <class Test>
class [[nodiscard]] Until final : public Condition {
  // g++ 12 destroys a temporary lambda in a co_await expression twice.
  static_assert(std::is_trivially_destructible_v<Test>, "capture by reference");

 public:
  explicit Until(Test test) : test_(test) {}
  bool holds() const override { return test_(); }

 private:
  Test test_;
};

/// `co_await until([&] { return load.done(); });`
template <class Test>
Until<Test> until(Test test) {
  return Until<Test>(test);
}

inline auto operator co_await(Routine other) {
  return until([other] { return !other.running(); });
}

}  // namespace shabgard
