/*
 * Checks that loading one content file makes ReadAhead fetch the files it names before they are
 * asked for. Each test writes a small content folder, loads its top file, waits with settle and
 * then deletes files. A later load of a deleted file can succeed only if its content was kept, and
 * fails if it was never read.
 */
#include "platform/content/read_ahead.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/content/files.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

class ReadAheadTest : public testing::Test {
 protected:
  // The folder is a member, so it exists before this body runs and lasts as long as the test.
  ReadAheadTest() { setContentFolders({folder_.file("content")}); }

  void write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = folder_.file("content/" + path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void remove(const std::string& path) const { std::filesystem::remove(folder_.file("content/" + path)); }

 private:
  TemporaryFolder folder_;
};

TEST_F(ReadAheadTest, ParsesAndKeepsTheFilesNamedButLeavesFaultsToTheLoadThatNeedsThem) {
  write(
      "templates/hall.yaml",
      "children:\n  - {use: rooms/kitchen}\n  - {use: rooms/cellar}\n  - {Sprite: {picture: rooms/attic}}\n");
  // The stools are named only here, so finding them takes reading ahead from a file that was
  // itself read ahead. A repeat leads to a table, a use to a template.
  write("templates/rooms/kitchen.yaml", "children: [{repeat: rooms/stools}]\n");
  write("tables/rooms/stools.yaml", "- {legs: 3}\n");
  write("templates/rooms/cellar.yaml", "name: Cellar\nchildren: [}\n");
  // A name that is a picture's too most likely means the picture.
  write("templates/rooms/attic.yaml", "name: Attic\n");
  write("art/rooms/attic.svg", "<svg/>");

  // Must exist before the load below, which is what sets the reading off.
  ReadAhead ahead(2);
  loadContent("templates/hall.yaml");
  ahead.settle();
  for (const char* path :
       {"templates/rooms/kitchen.yaml", "tables/rooms/stools.yaml", "templates/rooms/attic.yaml"})
    remove(path);

  EXPECT_TRUE(loadContent("templates/rooms/kitchen.yaml").isMap());
  EXPECT_TRUE(loadContent("tables/rooms/stools.yaml").isList());
  EXPECT_THROW(loadContent("templates/rooms/attic.yaml"), ContentError);
  // Twice, because the fault has to come up at each load and not only at the first.
  for (int load = 0; load < 2; ++load) {
    EXPECT_THAT([] { loadContent("templates/rooms/cellar.yaml"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("templates/rooms/cellar.yaml:2: ")));
  }
}

// Guards picturesRead, as pictures may be recorded on other threads than the test's. The test
// reads the list without it, but only after settle.
std::mutex picturesMutex;
std::vector<std::string> picturesRead;

void recordPicture(std::string_view name) {
  const std::lock_guard lock(picturesMutex);
  picturesRead.emplace_back(name);
}

TEST_F(ReadAheadTest, ReadsThePicturesAndTheFilesOfSoundsNamed) {
  write("templates/gate.yaml",
        "children:\n  - {Sprite: {picture: doors/iron}}\n  - {Image: {picture: ui/icons/back}}\n"
        "  - {Sound: {clip: doors/creak}}\n  - {Image: {picture: ui/icons/$(name)}}\n");
  write("art/doors/iron.svg", "<svg/>");
  write("art/ui/icons.svg", "<svg/>");
  // A clip's file is the part of its name before the last slash: doors/creak is the entry creak in
  // sounds/doors.yaml.
  write("sounds/doors.yaml", "creak: {layers: []}\n");

  ReadAhead ahead(2, recordPicture);
  loadContent("templates/gate.yaml");
  ahead.settle();
  remove("sounds/doors.yaml");

  EXPECT_THAT(picturesRead, testing::UnorderedElementsAre("doors/iron", "ui/icons/back"));
  EXPECT_TRUE(loadContent("sounds/doors.yaml").isMap());
}

}  // namespace
}  // namespace shabgard
