#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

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

// A subsystem reaches one above it by names that the compiler cannot check: each one that the code spells
// must be a registered type with that operation or field.
TEST_F(ByName, EveryNameThatTheCodeSpellsIsRegistered) {
  const std::filesystem::path code =
      std::filesystem::path(sourceContentFolders().front()).parent_path() / "src";
  const std::regex call(R"re(callFirst\("(\w+)", "(\w+)")re");
  const std::regex read(R"re(readFirst<[^>]+>\("(\w+)", "(\w+)")re");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = textOf(entry.path());
    for (const auto& [pattern, isCall] : {std::pair{&call, true}, std::pair{&read, false}}) {
      for (std::sregex_iterator match(text.begin(), text.end(), *pattern), end; match != end; ++match) {
        ++found;
        const std::string type = (*match)[1], member = (*match)[2];
        const ComponentType* registered = componentTypes().named(type);
        ASSERT_TRUE(registered) << entry.path() << ": no type " << type;
        EXPECT_TRUE(isCall ? registered->operation(member) != nullptr : registered->field(member) != nullptr)
            << entry.path() << ": " << type << " has no " << member;
      }
    }
  }
  EXPECT_GE(found, 10) << "the scan found the calls";
}

TEST_F(ByName, ReachesTheFirstActiveComponentOnlyAndRefusesUnknownNames) {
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
  EXPECT_THROW(readFirst<float>("GOODPERK_HORDE", "humanheal"), std::logic_error)
      << "a field of another type";
}

}  // namespace
}  // namespace shabgard
