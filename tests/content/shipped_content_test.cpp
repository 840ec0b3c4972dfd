#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/all_components.h"
#include "platform/content/files.h"
#include "platform/scene/component_type.h"
#include "platform/scene/loading/blueprint.h"
#include "platform/scene/loading/builder.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using ShippedContent = GameTest;

TEST_F(ShippedContent, EverySceneLoadsAndPlays) {
  for (const std::string& path : listContent("scenes", ".yaml")) {
    EXPECT_NO_THROW(play("scene " + path.substr(path.rfind('/') + 1) + "\nwait 0.6")) << path;
  }
}

// A template's references to its surroundings are checked with the scenes that place it.
TEST_F(ShippedContent, EveryTemplateBuilds) {
  for (const std::string& name : listContent("templates", ".yaml", Content::Shipped)) {
    EXPECT_NO_THROW(build(Blueprint::ofTemplate(Node(name)), Outsiders::LeftEmpty)) << name;
  }
}

// A type that no scene or template places is one that no player meets.
TEST_F(ShippedContent, EveryComponentTypeIsPlacedSomewhere) {
  const std::set<std::string, std::less<>> unplaced = {
      "Respawn",    // keys for trying out a level, never shipped in one
      "StoreMain",  // the shops' common base; its shops are placed
  };
  std::vector<Blueprint> shipped;
  for (const std::string& path : listContent("scenes", ".yaml", Content::Shipped)) {
    shipped.push_back(Blueprint::ofScene(path));
  }
  for (const std::string& name : listContent("templates", ".yaml", Content::Shipped)) {
    shipped.push_back(Blueprint::ofTemplate(Node(name)));
  }
  ComponentTypes game;
  addAllComponents(game);
  for (const auto& type : game.all()) {
    const bool placed = std::ranges::any_of(shipped, [&](const Blueprint& each) { return each.holds(type->name); });
    if (unplaced.contains(type->name)) {
      EXPECT_FALSE(placed) << type->name << " is placed now: take it off the list";
    } else {
      EXPECT_TRUE(placed) << type->name << " stands in no scene or template";
    }
  }
}

}  // namespace
}  // namespace shabgard
