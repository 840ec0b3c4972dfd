#pragma once

#include <string_view>

namespace shabgard::new_mode {

/// The five who live along the new mode's road, and how many talks make a friend of each.
struct Character {
  std::string_view name;  ///< As in its talk count, "ahangar_npc".
  int friendAt;
};

inline constexpr Character kCharacters[] = {
    {"ahangar", 20}, {"assassin", 20}, {"doduk", 20}, {"poetry", 20}, {"knight", 15},
};

const Character* character(std::string_view name);

}  // namespace shabgard::new_mode
