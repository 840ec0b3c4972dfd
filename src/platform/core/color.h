/*
 * Colour arithmetic that treats opacity like the other components. Nothing clamps, so a sum can
 * pass 1 and a difference can fall below 0.
 */
#pragma once

namespace shabgard {

/// Red, green, blue and opacity, each from 0 to 1. White unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // The float divisor keeps the fraction: 128 gives about 0.5, where a whole-number division would
  // give 0.
  static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }
  /// An opaque colour from 0xrrggbb.
  static constexpr Color hex(int rgb) { return bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(Color other) const {
    return {r - other.r, g - other.g, b - other.b, a - other.a};
  }
  // Tints one colour by another: white changes nothing, and opacities 0.5 and 0.5 give 0.25.
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace shabgard
