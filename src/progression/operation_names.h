#pragma once

#include <array>
#include <string>
#include <utility>

namespace shabgard {

/// The names of a numbered family of operations (`LVL3TO4`, `playr2c5`), entry i named by `nameOf(i)`.
/// Keep the result in a static: the registry holds on to the names.
template <int Count, class NameOf>
std::array<std::string, Count> numberedNames(NameOf nameOf) {
  std::array<std::string, Count> names;
  for (int i = 0; i < Count; ++i) names[i] = nameOf(i);
  return names;
}

/// Calls `each(std::integral_constant<int, i>{})` for i from 0 to Count - 1, so that each i can pick an
/// operation at compile time.
template <int Count, class Each>
void forEachNumber(Each each) {
  [&]<int... I>(std::integer_sequence<int, I...>) { (each(std::integral_constant<int, I>{}), ...); }
  (std::make_integer_sequence<int, Count>{});
}

}  // namespace shabgard
