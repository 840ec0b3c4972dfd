#pragma once

#include <iterator>

#include "keys/codes.h"

namespace shabgard {

/// The row of a table whose `difficulty` is the present one, or else a row that changes nothing.
template <class Rows>
std::iter_value_t<Rows> rowOfDifficulty(const Rows& rows) {
  for (const auto& row : rows) {
    if (difficultyIs(row.difficulty)) return row;
  }
  return {};
}

}  // namespace shabgard
