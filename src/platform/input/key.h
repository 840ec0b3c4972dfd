#pragma once

#include <array>
#include <string_view>

namespace shabgard {

/// The keys that the game can name. Letters go by their place on the keyboard, whatever its layout.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  One, Two, Three, Four, Five, Six, Seven, Eight, Nine,
  Left, Right, Up, Down, Space, Enter, Tab, Shift, Backspace, F1, F2,
  Back,  ///< The device's back key, or Escape.
};
// clang-format on

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Back) + 1;

constexpr std::array<std::string_view, kKeyCount> enumNames(Key) {
  // clang-format off
  return {"None",
          "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
          "1", "2", "3", "4", "5", "6", "7", "8", "9",
          "Left", "Right", "Up", "Down", "Space", "Enter", "Tab", "Shift", "Backspace", "F1", "F2",
          "Back"};
  // clang-format on
}

}  // namespace shabgard
