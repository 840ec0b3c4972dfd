#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace shabgard {

/// The whole game under the driver, started afresh for each test: the first-run record is written and the
/// start scene is playing.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  /// Runs lines of a driver script, and returns what they print. A failing line ends the test.
  std::string play(const std::string& script);
  void frames(int count);
  /// Adds an object, described as in a scene file, to the current scene. It starts with the next frame.
  Object& place(const std::string& yaml);
  /// Quits and starts the game again, on `savePath` or else on an empty store.
  void restart(const std::string& savePath = {}, int framesPerSecond = 60);

 private:
  struct Run;
  std::unique_ptr<Run> run_;
};

/// The same in an empty scene, for tests of the platform.
class EmptySceneTest : public GameTest {
 protected:
  EmptySceneTest() { play("scene empty"); }
};

/// A new folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();

  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace shabgard
