#pragma once

#include <cstddef>

namespace shabgard {

/// The row of a fixed table, or null for an index outside it, as one from the preference store can be.
template <class Row, std::size_t kCount>
constexpr const Row* entryAt(const Row (&rows)[kCount], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < kCount ? &rows[index] : nullptr;
}

}  // namespace shabgard
