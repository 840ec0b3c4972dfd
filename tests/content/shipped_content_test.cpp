#include "platform/content/files.h"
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

}  // namespace
}  // namespace shabgard
