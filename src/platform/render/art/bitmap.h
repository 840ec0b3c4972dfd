#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"

namespace shabgard {

/// Colour bytes with the alpha already multiplied in. Filtering such pixels leaves no dark fringe, and one
/// with colour but no alpha adds light, so plain and additive drawing share one blend mode and one batch.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

inline Pixel premultiplied(Color color) {
  const float alpha = clamp01(color.a) * 255;
  const auto byte = [alpha](float value) { return static_cast<uint8_t>(clamp01(value) * alpha + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Rows of pixels, top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// The product of two bytes that each stand for 0..1.
inline uint8_t scaleByte(unsigned value, unsigned factor) {
  return static_cast<uint8_t>((value * factor + 127) / 255);
}

}  // namespace shabgard
