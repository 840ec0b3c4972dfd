// Our own texts write Persian letters: ی and ک, never the Arabic ي and ك. Only the texts that the game shows
// exactly as it was given them keep those, and they are listed one by one.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/files.h"
#include "platform/core/strings.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using OurTexts = GameTest;

bool hasArabicLetters(std::string_view text) {
  return text.find("ي") != text.npos || text.find("ك") != text.npos;
}

/// Every text below `node`, with its place.
void gatherTexts(const Node& node, std::vector<Node>& texts) {
  if (node.isText()) texts.push_back(node);
  for (const Node& item : node.isList() ? node.items() : Node::Items{}) gatherTexts(item, texts);
  for (const auto& [key, value] : node.isMap() ? node.entries() : Node::Entries{}) gatherTexts(value, texts);
}

/// Every text of the shipped content, with the file that holds it.
std::vector<std::pair<std::string, Node>> shippedTexts() {
  std::vector<std::string> files = {"game.yaml"};
  for (const char* folder : {"scenes", "templates", "tables", "animations", "sounds"}) {
    for (const std::string& name : listContent(folder, ".yaml", Content::Shipped)) {
      files.push_back(concat(folder, "/", name, ".yaml"));
    }
  }
  std::vector<std::pair<std::string, Node>> all;
  for (const std::string& file : files) {
    std::vector<Node> texts;
    gatherTexts(loadContent(file), texts);
    for (Node& text : texts) all.emplace_back(file, std::move(text));
  }
  return all;
}

TEST_F(OurTexts, WritePersianLetters) {
  std::set<std::string, std::less<>> kept;
  for (const Node& text : loadContent("tables/kept_letter_forms.yaml").items()) kept.insert(text.text());

  std::set<std::string, std::less<>> used;
  for (const auto& [file, text] : shippedTexts()) {
    if (!hasArabicLetters(text.text())) continue;
    if (kept.contains(text.text())) {
      used.insert(text.text());
    } else {
      ADD_FAILURE() << file << ":" << text.place().line << ": " << text.text();
    }
  }
  for (const std::string& text : kept)
    EXPECT_TRUE(used.contains(text)) << "no longer shown, so not kept: " << text;
}

TEST_F(OurTexts, GiveEachThingOneName) {
  const struct {
    std::string_view name, other;
  } kNames[] = {{"هجوم", "هورد"}, {"افتخار", "پرستیژ"}, {"کابوس", "مرگبار"}, {"جنرال", "ژنرال"}};
  for (const auto& [file, text] : shippedTexts()) {
    for (const auto& [name, other] : kNames) {
      EXPECT_EQ(text.text().find(other), std::string::npos)
          << file << ":" << text.place().line << ": \"" << other << "\" where the game says \"" << name
          << "\"";
    }
  }
}

}  // namespace
}  // namespace shabgard
