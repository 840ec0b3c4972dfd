#pragma once

#include <vector>

namespace shabgard {

/// A list field of a component. Its indices often come from the preference store, so reading outside
/// the list gives an empty value instead of a crash; test `has` where that must change nothing.
template <class T>
class List : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  int count() const { return static_cast<int>(this->size()); }
  bool has(int index) const { return index >= 0 && index < count(); }

  const T& operator[](int index) const {
    static const T kNothing{};
    return has(index) ? this->data()[index] : kNothing;
  }
  void set(int index, T value) {
    if (has(index)) this->data()[index] = std::move(value);
  }
};

}  // namespace shabgard
