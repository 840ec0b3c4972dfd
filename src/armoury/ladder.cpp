/*
 * Builds a Ladder from a content node, either a list of first value and step or a node with named
 * keys. The named form lays down base values first, then lets the `rarity` lists replace single
 * levels.
 */
#include "armoury/ladder.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/content/node.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

// Read as doubles, as the ladders' steps are added up before they are made floats.
double numberAt(const Node& node) {
  const std::string& text = node.text();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit without calling it an error: "12x"
  // gives 12 with `end` at the x. Comparing `end` with the end of the text rejects it.
  if (error != std::errc() || end != text.data() + text.size())
    node.fail(concat("expected a number, found '", text, "'"));
  return value;
}

std::vector<double> numbersAt(const Node& node) {
  std::vector<double> numbers;
  for (const Node& item : node.items()) numbers.push_back(numberAt(item));
  return numbers;
}

}  // namespace

Ladder Ladder::fromContent(const Node& node) {
  if (node.isList()) {
    const std::vector<double> pair = numbersAt(node);
    if (pair.size() != 2) node.fail("a ladder written as a list is [first, step]");
    return Ladder(pair[0], pair[1]);
  }
  std::vector<std::string> names = {"first", "step", "rungs"};
  for (int rarity = 0; rarity < kRarities; ++rarity) names.push_back(concat("rarity", rarity));
  node.allowOnly(names);

  Ladder ladder;
  // `rungs` wins when `first` and `step` are given too. With none of them the ladder keeps its
  // default values.
  if (const Node& rungs = node["rungs"]) {
    const std::vector<double> values = numbersAt(rungs);
    if (values.size() != 7) rungs.fail("a ladder has seven rungs");
    std::array<double, 7> all{};
    std::copy(values.begin(), values.end(), all.begin());
    ladder = ofRungs(all);
  } else if (node["first"] || node["step"]) {
    if (!node["first"] || !node["step"]) node.fail("a ladder needs both its first value and its step");
    ladder = Ladder(numberAt(node["first"]), numberAt(node["step"]));
  }
  // Must follow the base values, as the assignments above replace the whole ladder.
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    const Node& levels = node[concat("rarity", rarity)];
    if (!levels) continue;
    const std::vector<double> values = numbersAt(levels);
    // Levels count from 0, hence the + 1. A shorter list is accepted: two values replace levels 0
    // and 1 and leave the others.
    if (values.size() > static_cast<std::size_t>(topLevel(rarity) + 1))
      levels.fail(concat("rarity ", rarity, " has ", topLevel(rarity) + 1, " levels"));
    int level = 0;
    for (double value : values) ladder.values_[rarity][level++] = static_cast<float>(value);
  }
  return ladder;
}

}  // namespace shabgard
