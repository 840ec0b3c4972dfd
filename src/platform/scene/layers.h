#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/content/node.h"

namespace shabgard {

inline constexpr int kLayerCount = 32;

/// A layer given by its number or by its name under `layers` in `game.yaml`.
int readLayer(const Node& layer);
inline int layerNamed(std::string_view name) { return readLayer(Node(std::string(name))); }

/// A layer that code uses by its number, and its name in `game.yaml`.
struct KnownLayer {
  std::string_view name;
  int number;
};

/// Hands over the layers that code uses by number, so that the table cannot drift from them.
void expectLayers(std::span<const KnownLayer> layers);

/// Fails unless each name of `table` has a number of its own, and each expected layer stands in it
/// with its number. Reading a layer by name checks `game.yaml` so, and every physics world reads it.
void checkLayerTable(const Node& table);

}  // namespace shabgard
