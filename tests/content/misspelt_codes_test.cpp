// A field or an argument that holds one of a fixed set of codes refuses any other, as a field's name is
// refused: a misspelt weapon rule would load and deal the wrong damage, a misspelt button answer nothing.

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "support/game_test.h"

namespace shabgard {
namespace {

using MisspeltCodes = EmptySceneTest;

TEST_F(MisspeltCodes, FailAtTheirLineWithTheNearestCode) {
  const std::pair<const char*, const char*> kCases[] = {
      {"bullet: {PrefsName: rilfe}", "unknown shot rule code 'rilfe'; nearest is 'rifle'"},
      {"VirtualButton: {name: Fier}", "unknown button code 'Fier'; nearest is 'Fire'"},
      {"Pointer: {down: [VirtualButton.click Jmup]}", "unknown button code 'Jmup'; nearest is 'Jump'"},
      {"Pointer: {down: [Difficulty.HordType rsh]}", "unknown horde type code 'rsh'; nearest is 'rush'"},
      {"Pointer: {down: [settingpanel.difiSetting ex]}", "unknown difficulty code 'ex'; nearest is 'ez'"},
      {"Pointer: {down: [playermovement.gunnow = g]}", "unknown gun in hand code 'g'; nearest is 'r'"},
      {"EnemyBase: {Cyborg: hh}", "unknown head code 'hh'; nearest is 'h'"},
      {"ITEM_GIVER: {type: helth}", "unknown pickup code 'helth'; nearest is 'health'"},
  };
  for (const auto& [line, message] : kCases) {
    EXPECT_THAT([&] { place(std::string("name: Top\n") + line); },
                testing::ThrowsMessage<ContentError>(std::string("test.yaml:2: ") + message));
  }
  EXPECT_NO_THROW(place("name: Top\nbullet: {PrefsName: pis}\nVirtualButton: {name: Fire}"));
}

}  // namespace
}  // namespace shabgard
