#pragma once

#include <cassert>

namespace shabgard {

/// Base of the facilities that the engine owns one of. While a `T` lives it is `T::current()`, so
/// components reach it without plumbing and every test starts from a fresh one.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool exists() { return current_ != nullptr; }
  static T& current() {
    assert(exists());
    return *static_cast<T*>(current_);
  }

 protected:
  Service() { current_ = this; }
  ~Service() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace shabgard
