/*
 * Keeps the layer table in content in step with the layer numbers written into code. Code
 * registers its layers through expectLayers, and checkLayerTable holds a table against that shared
 * list under its lock. readLayer checks the table before it trusts a name in it.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

struct Expected {
  std::mutex guard;
  std::vector<KnownLayer> layers;
};

Expected& expected() {
  // Made on the first call, so it is ready even for a caller that runs during static
  // initialisation.
  static Expected all;
  return all;
}

Node layerTable() {
  const Node table = loadContent("game.yaml")["layers"];
  checkLayerTable(table);
  return table;
}

}  // namespace

void expectLayers(std::span<const KnownLayer> layers) {
  const std::scoped_lock lock(expected().guard);
  for (const KnownLayer& layer : layers) {
    // An identical pair is dropped, but one name with two numbers is kept twice, and then no table
    // can satisfy both.
    const bool known = std::ranges::any_of(expected().layers, [&](const KnownLayer& each) {
      return each.name == layer.name && each.number == layer.number;
    });
    if (!known) expected().layers.push_back(layer);
  }
}

void checkLayerTable(const Node& table) {
  std::array<std::string_view, kLayerCount> names{};
  for (const auto& [name, value] : table.entries()) {
    const int number = value.as<int>();
    // This also keeps the index into names within its bounds.
    if (number < 0 || number >= kLayerCount) value.fail("a layer is a number from 0 to 31");
    if (!names[number].empty()) value.fail(concat("layer ", number, " is '", names[number], "' already"));
    names[number] = name;
  }
  const std::scoped_lock lock(expected().guard);
  for (const KnownLayer& known : expected().layers) {
    const Node& number = table[known.name];
    if (!number)
      table.fail(concat("the layer '", known.name, "' is missing; code uses it as ", known.number));
    if (number.as<int>() != known.number)
      number.fail(concat("the layer '", known.name, "' is ", known.number, " in code"));
  }
}

int readLayer(const Node& layer) {
  // Text that parses as a number is settled here without the table, so '7' means layer 7 even if a
  // layer bears that name.
  if (const auto number = parseInt(layer.text())) {
    if (*number < 0 || *number >= kLayerCount) layer.fail("a layer is a number from 0 to 31");
    return *number;
  }
  const Node table = layerTable();
  if (const Node& number = table[layer.text()]) return number.as<int>();
  std::vector<std::string> names;
  for (const auto& entry : table.entries()) names.push_back(entry.first);
  layer.unknownName("layer", layer.text(), names);
}

}  // namespace shabgard
