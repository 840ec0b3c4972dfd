#include <gmock/gmock.h>

#include "platform/clock/random.h"
#include "platform/clock/wall_clock.h"
#include "support/probe.h"

namespace shabgard {
namespace {

using testing::HasSubstr;
using Scripts = ProbeTest;

TEST_F(Scripts, ReachFieldsOperationsAndPreferencesByName) {
  place("{name: A, at: [1.5, -2], active: false, Probe: {target: .}}");
  EXPECT_EQ(play(R"(
    set Probe.words "a \"b\" # c"  # a comment
    print Probe.words
    set Probe.amount 0.30000001
    print Probe.amount
    expect Probe.amount == 0.3009
    print Probe.flag
    call Probe.add -3
    expect Probe.number < 0
    print Probe.target.active
    show Probe
    print count Probe
    print position Probe
    pref float speed 1234567.8
    print pref float speed
    expect pref int speed == 0
    expect scene == "EMPTY")"),
            "a \"b\" # c\n0.3\nf\nfalse\n1\n1.5 -2\n1234568\n");
  EXPECT_THAT(play("describe Probe"),
              testing::AllOf(HasSubstr("field amount\n"), HasSubstr("operation add\n")));
}

TEST_F(Scripts, StopAtTheFirstFailureAndSayWhatWasFound) {
  place("{Probe: {number: 3}}");
  const std::pair<const char*, const char*> kCases[] = {
      {"expect Probe.number == 4", "expected Probe.number == 4, found 3"},
      {"expect Probe.amount > 0.0005", "expected Probe.amount > 0.0005, found 0"},
      {"expect Probe.flag == \"t\"", "expected Probe.flag == \"t\", found \"f\""},
      {"print EarlyProbe.number", "expected a EarlyProbe in the scene, found none"},
      {"scene nowhere", "expected a scene named \"nowhere\", found none"},
      {"wait", "expected seconds, found the end of the line"},
      {"wait 0 0", "expected the end of the line, found \"0\""},
      {"jump", "expected a command, found \"jump\""},
  };
  for (const auto& [line, message] : kCases) {
    EXPECT_THAT([&] { play(std::string("\n") + line); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string("line 2: ") + message)));
  }
}

TEST_F(Scripts, SeeTheSameClockAndNumbersInEveryRun) {
  const auto run = [this] {
    restart();
    const std::int64_t start = wallClock().ticks();
    play("clock +86400\nwait 1");
    EXPECT_NEAR(wallClock().ticks() - start, 86401 * WallClock::kTicksPerSecond, 10);
    return std::pair(start, randomInt(0, 1'000'000));
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace shabgard
