/*
 * Checks that pictures load by name and that faults in them are told with their place. Most tests
 * compare the text of the ContentError, caught by faultOf, with the exact words expected. The last
 * one reads a faulty picture ahead from a content folder of its own.
 */
#include <filesystem>
#include <fstream>

#include "platform/content/files.h"
#include "platform/render/art/svg_tree.h"
#include "platform/render/picture.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

using Art = EmptySceneTest;

// Catches only ContentError, so an error of another type still fails the test.
template <class Action>
std::string faultOf(Action action) {
  try {
    action();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "no fault";
}

TEST_F(Art, EveryPictureLoads) {
  for (const std::string& name : Picture::allNames()) EXPECT_NO_THROW(Picture::named(name)) << name;
}

TEST_F(Art, AnUnknownPictureNamesTheNearest) {
  EXPECT_NE(faultOf([&] { place("Sprite: {picture: swatches/dsc}"); }).find("swatches/disc"),
            std::string::npos);
  EXPECT_FALSE(Picture::find("swatches")) << "a sheet is not a picture";
  EXPECT_FALSE(Picture::find("swatches/half")) << "nor is one of its definitions";
}

TEST_F(Art, BrokenMarkupIsReportedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "a.svg:1: the file ends inside an element"},
      {"<svg>\n<g>\n</svg>", "a.svg:3: expected the end of <g> of line 2"},
      {"<svg>\n<!-- <g>\n --><rect x=1/></svg>", "a.svg:3: expected a quoted value for x"},
      {"<svg>\n<rect x=\"1/></svg>", "a.svg:2: missing \""},
      {"<svg", "a.svg:1: expected a name"},
  };
  for (const auto& each : cases) EXPECT_EQ(faultOf([&] { parseSvg(each.first, "a.svg"); }), each.second);
}

TEST(ArtAhead, AFaultyPictureReadAheadIsReportedByEachLoadThatNamesIt) {
  TemporaryFolder folder;
  setContentFolders({folder.file("content")});
  std::filesystem::create_directories(folder.file("content/art/broken"));
  std::ofstream(folder.file("content/art/broken/twice.svg"))
      << "<svg>\n<symbol id=\"a\" viewBox=\"0 0 1 1\"/>\n<symbol id=\"a\" viewBox=\"0 0 1 1\"/>\n</svg>";

  EXPECT_NO_THROW(Picture::readAhead("broken/twice/a"));
  // Reading ahead keeps quiet about the fault, so each later load has to raise it, not just the
  // first.
  for (int load = 0; load < 2; ++load) {
    EXPECT_EQ(faultOf([] { Picture::find("broken/twice/a"); }), "art/broken/twice.svg:3: the id a is used twice");
  }
}

}  // namespace
}  // namespace shabgard
