/*
 * Tests the functions that reach components by name. One test reads the source as text: textOf
 * loads each .cpp file, namesAfter picks out the literal names given to callFirst and readFirst,
 * and the registry must know each pair. The other runs both functions against an empty scene and
 * then against a placed component. Names held in variables are beyond the scan, which matches
 * quoted text alone.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/source_folders.h"
#include "platform/scene/component_type.h"
#include "platform/scene/lookup.h"
#include "platform/scene/registration.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using ByName = EmptySceneTest;

std::string textOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The two quoted names that follow each `opening` in a text: `callFirst("Type", "member")`.
std::vector<std::pair<std::string, std::string>> namesAfter(std::string_view text, std::string_view opening) {
  std::vector<std::pair<std::string, std::string>> names;
  // Reads a literal that starts exactly at `at` and moves `at` past its closing quote. On failure
  // both arguments stay as they were.
  const auto quoted = [&](std::size_t& at, std::string& name) {
    if (at >= text.size() || text[at] != '"') return false;
    const std::size_t end = text.find('"', at + 1);
    if (end == std::string_view::npos) return false;
    name = std::string(text.substr(at + 1, end - at - 1));
    at = end + 1;
    return true;
  };
  for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
    at += opening.size();
    // In `readFirst<int>("T", "m")` the opening ends before `int`, so the search goes on to `>(`
    // and 2 further, which lands on the first quote.
    if (opening.back() == '<') {  // past the template's argument
      at = text.find(">(", at);
      if (at == std::string_view::npos) break;
      at += 2;
    }
    std::string type, member;
    // Passes over a call whose first argument is no literal. `at` is already beyond the opening,
    // so the loop still moves forward.
    if (!quoted(at, type) || text.substr(at, 2) != ", ") continue;
    at += 2;
    if (quoted(at, member)) names.emplace_back(type, member);
  }
  return names;
}

// A subsystem reaches one above it by names that the compiler cannot check: each one that the code spells
// must be a registered type with that operation or field.
TEST_F(ByName, EveryNameThatTheCodeSpellsIsRegistered) {
  const std::filesystem::path code =
      std::filesystem::path(sourceContentFolders().front()).parent_path() / "src";
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = textOf(entry.path());
    for (const auto& [opening, isCall] : {std::pair{"callFirst(", true}, std::pair{"readFirst<", false}}) {
      for (const auto& [type, member] : namesAfter(text, opening)) {
        ++found;
        const ComponentType* registered = componentTypes().named(type);
        // An assertion, not an expectation, because the next line dereferences the pointer.
        ASSERT_TRUE(registered) << entry.path() << ": no type " << type;
        EXPECT_TRUE(isCall ? registered->operation(member) != nullptr : registered->field(member) != nullptr)
            << entry.path() << ": " << type << " has no " << member;
      }
    }
  }
  // Without a lower bound, a scan that matched nothing would pass, as no name would have been
  // checked.
  EXPECT_GE(found, 10) << "the scan found the calls";
}

TEST_F(ByName, ReachesTheFirstActiveComponentOnlyAndRefusesUnknownNames) {
  // With no such component in the scene, a registered name gives an empty answer; the exceptions
  // below are for names that the registry does not know.
  EXPECT_FALSE(callFirst("GOODPERK_HORDE", "FlameDis"));
  EXPECT_FALSE(readFirst<int>("GOODPERK_HORDE", "humanheal"));

  place("{name: Perks, GOODPERK_HORDE: {humanheal: 3, Fl: Flame}, children: [{name: Flame}]}");
  frames(1);
  EXPECT_EQ(readFirst<int>("GOODPERK_HORDE", "humanheal"), 3);
  EXPECT_EQ(readField<int>(*findFirst("GOODPERK_HORDE"), "humanheal"), 3);
  EXPECT_TRUE(callFirst("GOODPERK_HORDE", "FlameDis"));
  EXPECT_FALSE(findByName("Flame")) << "the operation ran";

  EXPECT_THROW(callFirst("GOODPERK_HORDE", "NoSuchOperation"), std::logic_error);
  EXPECT_THROW(callFirst("NoSuchType", "FlameDis"), std::logic_error);
  // The same field was read as an int above, so it is the type alone that is refused.
  EXPECT_THROW(readFirst<float>("GOODPERK_HORDE", "humanheal"), std::logic_error)
      << "a field of another type";
}

}  // namespace
}  // namespace shabgard
