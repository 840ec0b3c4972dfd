#include "armoury/ladder.h"

#include <gtest/gtest.h>

#include "platform/content/files.h"
#include "platform/content/node.h"

namespace shabgard {
namespace {

Ladder read(const std::string& yaml) { return Ladder::fromContent(parseYaml(yaml, "ladder.yaml")); }

void expectSame(const Ladder& read, const Ladder& written) {
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    for (int level = 0; level <= topLevel(rarity); ++level) {
      EXPECT_EQ(read.at({rarity, level}), written.at({rarity, level})) << rarity << "/" << level;
    }
  }
}

// A table's ladder gives the very floats that the same ladder built in code gives: the steps are added up
// before the sum becomes a float.
TEST(Ladder, ReadsFromContentAsWrittenInCode) {
  expectSame(read("[1.85, -0.05]"), Ladder(1.85, -0.05));
  expectSame(read("{first: 70, step: 10, rarity0: [72, 82]}"), Ladder(70, 10).except(0, {72, 82}));
  expectSame(read("{rarity4: [0.31, 0.3, 0.29]}"), Ladder::topRarityOnly({0.31, 0.3, 0.29}));
  expectSame(read("{rungs: [8, 8.33, 8.66, 9, 9.33, 9.66, 10]}"),
             Ladder::ofRungs({8, 8.33, 8.66, 9, 9.33, 9.66, 10}));
  expectSame(read("{}"), Ladder());
}

TEST(Ladder, RefusesWhatIsNotALadder) {
  for (const char* wrong : {"[1, 2, 3]", "{first: 1}", "{frist: 1, step: 2}", "{rungs: [1, 2]}",
                            "{rarity0: [1, 2, 3]}", "[1, a]"}) {
    EXPECT_THROW(read(wrong), ContentError) << wrong;
  }
}

}  // namespace
}  // namespace shabgard
