#include "platform/content/table.h"

#include <string>

#include "support/game_test.h"

namespace shabgard {
namespace {

struct Stall {
  int figPrice;
  float openHours;
  EXPOSE(figPrice, openHours)
};

using Tuning = GameTest;

TEST_F(Tuning, ReadsOneGroupOfTheTable) {
  const Stall stall = tuning<Stall>("market-tuning", "stall");
  EXPECT_EQ(stall.figPrice, 3);
  EXPECT_EQ(stall.openHours, 9.5f);
}

// The table is the numbers' one home: none of them may fall back on a default in code.
TEST_F(Tuning, AMissingGroupOrNumberAndAMisspeltOneAreContentErrorsThatNameThem) {
  const auto errorOf = [](std::string_view group) -> std::string {
    try {
      tuning<Stall>("market-tuning", group);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no error";
  };
  EXPECT_EQ(errorOf("short"), "tables/market-tuning.yaml:5: 'openHours' is missing");
  EXPECT_EQ(errorOf("misspelt"),
            "tables/market-tuning.yaml:9: unknown key 'openHour'; nearest is 'openHours'");
  EXPECT_EQ(errorOf("stalls"), "tables/market-tuning.yaml:1: 'stalls' is missing");
}

}  // namespace
}  // namespace shabgard
