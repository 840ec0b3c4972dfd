// The layer table in game.yaml names each layer once, and agrees with the numbers that code uses.

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "keys/layers.h"
#include "platform/content/files.h"
#include "platform/scene/layers.h"

namespace shabgard {
namespace {

// The names and numbers that code uses are handed over first, as the check compares each table
// with them. The three tables fail in different ways: a number used twice, a wrong number and a
// missing name.
TEST(LayerTable, RefusesASharedNumberAndANumberThatCodeDoesNotUse) {
  expectLayers(layers::kNamed);
  const std::pair<const char*, const char*> kCases[] = {
      {"{PLAYER: 9, enemy: 10, watcher: 11, shielding: 13, wreck: 16, evade: 23, guard: 26, a: 30, b: 30}",
       "layer 30 is 'a' already"},
      {"{PLAYER: 8, enemy: 10, watcher: 11, shielding: 13, wreck: 16, evade: 23, guard: 26}",
       "the layer 'PLAYER' is 9 in code"},
      {"{enemy: 10, watcher: 11, shielding: 13, wreck: 16, evade: 23, guard: 26}",
       "the layer 'PLAYER' is missing; code uses it as 9"},
  };
  for (const auto& [table, message] : kCases) {
    // The call is wrapped in a lambda so that the matcher runs it and can catch the error and read
    // its message.
    EXPECT_THAT([&] { checkLayerTable(parseYaml(table, "game.yaml")); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
        << table;
  }
}

}  // namespace
}  // namespace shabgard
