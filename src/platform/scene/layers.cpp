#include "platform/scene/layers.h"

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard {

int readLayer(const Node& layer) {
  if (const auto number = parseInt(layer.text())) {
    if (*number < 0 || *number >= kLayerCount) layer.fail("a layer is a number from 0 to 31");
    return *number;
  }
  const Node table = loadContent("game.yaml")["layers"];
  if (const Node& number = table[layer.text()]) return number.as<int>();
  std::vector<std::string> names;
  for (const auto& entry : table.entries()) names.push_back(entry.first);
  layer.unknownName("layer", layer.text(), names);
}

}  // namespace shabgard
