#pragma once

#include <cstdint>

namespace shabgard {

class Node;

/// A set of physics layers. Content writes one layer or a list of them, by name or number.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  static constexpr LayerMask of(int layer) { return LayerMask(std::uint32_t{1} << layer); }
  static constexpr LayerMask everything() { return LayerMask(~std::uint32_t{0}); }
  static LayerMask fromContent(const Node& layers);

  constexpr bool has(int layer) const { return (bits_ & of(layer).bits_) != 0; }
  /// Bit `n` for layer `n`.
  constexpr std::uint32_t bits() const { return bits_; }
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }

 private:
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_ = 0;
};

}  // namespace shabgard
