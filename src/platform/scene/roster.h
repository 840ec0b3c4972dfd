#pragma once

#include <vector>

namespace shabgard {

/// A list that keeps its order, is left in constant time and can be walked while it changes: a member
/// that leaves only empties its place, until `compact`. Each member holds its own place in a slot.
template <class T>
class Roster {
 public:
  /// Emptied places hold null.
  const std::vector<T*>& places() const { return places_; }
  T* first() const { return first_ < places_.size() ? places_[first_] : nullptr; }

  void add(T& member, int& slot) {
    slot = static_cast<int>(places_.size());
    places_.push_back(&member);
    slots_.push_back(&slot);
  }

  void remove(int& slot) {
    if (slot < 0) return;
    places_[slot] = nullptr;
    slot = -1;
    ++emptied_;
    while (first_ < places_.size() && !places_[first_]) ++first_;
  }

  /// Closes the gaps once they outnumber the members, so the cost is constant for each leaver.
  void compact() {
    if (emptied_ * 2 <= places_.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = first_; i < places_.size(); ++i) {
      if (!places_[i]) continue;
      places_[kept] = places_[i];
      slots_[kept] = slots_[i];
      *slots_[kept] = static_cast<int>(kept);
      ++kept;
    }
    places_.resize(kept);
    slots_.resize(kept);
    first_ = emptied_ = 0;
  }

 private:
  std::vector<T*> places_;
  std::vector<int*> slots_;
  std::size_t first_ = 0;
  std::size_t emptied_ = 0;
};

}  // namespace shabgard
