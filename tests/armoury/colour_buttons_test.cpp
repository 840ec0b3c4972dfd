#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "armoury/ladder.h"
#include "armoury/loadout/weapon_kinds.h"
#include "platform/content/files.h"
#include "platform/content/reading.h"
#include "platform/core/strings.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

// The loadout's colour buttons, as its tables give them. A button shows its finish and stores a colour id,
// which the preview and the hero draw with the finish of the kind's colour table.
struct ColourButton {
  int cover = 0;
  int colour = 0;
  std::string finish;
};

using Buttons = std::map<int, ColourButton>;  // By button number.

const struct {
  const char* letter;
  WeaponKind kind;
  const char* colours;
} kKinds[] = {{"R", WeaponKind::MainGun, "tables/appearance/main_gun_colors.yaml"},
              {"P", WeaponKind::Pistol, "tables/appearance/pistol_colors.yaml"},
              {"S", WeaponKind::Sword, "tables/appearance/sword_colors.yaml"}};

Buttons buttonsOf(std::string_view letter) {
  Buttons buttons;
  for (const Node& row : loadContent("tables/armoury/swatches.yaml").items()) {
    if (row["kind"].text() != letter) continue;
    buttons[row["button"].as<int>()] = {row["cover"].as<int>(), row["colour"].as<int>(),
                                        row["material"].text()};
  }
  return buttons;
}

using ColourButtons = GameTest;

TEST_F(ColourButtons, ShowTheFinishThatTheyStore) {
  for (const auto& [letter, kind, colours] : kKinds) {
    const Node::Items& finishes = loadContent(colours).items();
    for (const auto& [number, button] : buttonsOf(letter)) {
      ASSERT_LT(button.colour, static_cast<int>(finishes.size())) << letter << number;
      EXPECT_EQ(finishes[button.colour]["material"].text(), button.finish) << letter << number;
    }
  }
}

// With everything owned, a weapon shows the buttons under its rarity's cover and under its other covers.
TEST_F(ColourButtons, NoTwoThatAWeaponShowsTogetherShareAFinish) {
  for (const auto& [letter, kind, colours] : kKinds) {
    const Buttons buttons = buttonsOf(letter);
    const auto models = loadoutKind(kind).models;
    for (size_t model = 0; model < models.size(); ++model) {
      for (int rarity = 0; rarity < kRarities; ++rarity) {
        std::set<int> covers(models[model].otherCovers.begin(), models[model].otherCovers.end());
        covers.insert(models[model].rarityCovers[rarity]);
        std::set<std::string> seen;
        for (const auto& [number, button] : buttons) {
          if (!covers.contains(button.cover)) continue;
          EXPECT_TRUE(seen.insert(button.finish).second) << letter << " model " << model << " rarity "
                                                         << rarity << " shows " << button.finish << " twice";
        }
      }
    }
  }
}

// A design's card in the forge wears the finish of the buttons that it opens.
TEST_F(ColourButtons, TheForgeShowsADesignInTheFinishOfItsButtons) {
  std::map<std::string, std::string> opens;  // By key: what it opens, such as "Rc20-21".
  for (const Node& row : loadContent("tables/armoury/unlocks.yaml").items()) {
    if (!row["show"].items().empty()) opens[row["key"].text()] = row["show"].items().front().text();
  }
  int designs = 0;
  for (const Node& row : loadContent("tables/armoury/forge.yaml").items()) {
    if (!row["material"]) continue;
    ++designs;
    const std::string key = concat("build_buy", row["entry"].text());
    const std::string& range = opens[key];
    ASSERT_GE(range.size(), 4u) << key;
    const std::string letter = range.substr(0, 1);
    const size_t dash = range.find('-');
    const int first = std::stoi(range.substr(2, dash - 2));
    const int last = dash == std::string::npos ? first : std::stoi(range.substr(dash + 1));
    const Buttons buttons = buttonsOf(letter);
    for (int number = first; number <= last; ++number) {
      ASSERT_TRUE(buttons.contains(number)) << range;
      EXPECT_EQ(buttons.at(number).finish, row["material"].text()) << key << " opens " << letter << number;
    }
  }
  EXPECT_EQ(designs, 8);
}

}  // namespace
}  // namespace shabgard
