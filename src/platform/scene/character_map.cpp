/*
 * Turns a text drawing into rows of cells. `fromContent` gathers lines up to each `~~~` and hands
 * the strip to `appendStrip`, which turns it upside down and joins it on the right; the origin is
 * looked up once all strips are in place.
 */
#include "platform/scene/character_map.h"

#include <algorithm>

#include "platform/core/strings.h"

namespace shabgard {

CharacterMap CharacterMap::fromContent(const Node& drawing) {
  CharacterMap map;
  std::vector<std::string_view> strip;
  for (const std::string_view line : split(drawing.text(), '\n')) {
    if (line.starts_with("~~~")) {
      map.appendStrip(strip);
      strip.clear();
    } else {
      strip.push_back(line);
    }
  }
  while (!strip.empty() && strip.back().empty()) strip.pop_back();
  // Empty lines at the end have been dropped by now, or they would lift this strip above the
  // bottom rows of the others.
  map.appendStrip(strip);

  for (int row = 0; row < map.rows(); ++row) {
    const auto column = map.rows_[row].find(kOrigin);
    // An `@` at column 3 of row 1 gives the origin (3.5, 1).
    if (column != std::string::npos) map.origin_ = {column + 0.5f, static_cast<float>(row)};
  }
  if (std::ranges::count(drawing.text(), kOrigin) > 1) drawing.fail("a map has one origin (@) at most");
  return map;
}

void CharacterMap::appendStrip(const std::vector<std::string_view>& lines) {
  // Taken before the loop, which widens `columns_`. If the map is 10 wide so far, a row with 4
  // cells is padded to 10 before the strip's text is added.
  const std::size_t left = columns_;
  rows_.resize(std::max(rows_.size(), lines.size()));
  for (std::size_t row = 0; row < lines.size(); ++row) {
    std::string& cells = rows_[row];
    cells.resize(left, kEmpty);
    cells += lines[lines.size() - 1 - row];
    std::ranges::replace(cells, '.', kEmpty);
    columns_ = std::max(columns_, static_cast<int>(cells.size()));
  }
}

char CharacterMap::at(int column, int row) const {
  const bool inside = row >= 0 && row < rows() && column >= 0 && column < std::ssize(rows_[row]);
  return inside ? rows_[row][column] : kEmpty;
}

}  // namespace shabgard
