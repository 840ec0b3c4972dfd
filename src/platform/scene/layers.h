#pragma once

#include <string>
#include <string_view>

#include "platform/content/node.h"

namespace shabgard {

inline constexpr int kLayerCount = 32;

/// A layer given by its number or by its name under `layers` in `game.yaml`.
int readLayer(const Node& layer);
inline int layerNamed(std::string_view name) { return readLayer(Node(std::string(name))); }

}  // namespace shabgard
