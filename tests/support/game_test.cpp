/*
 * Holds one run of the game and passes scripts, frames and YAML objects to it. `restart` replaces
 * the run, while `play` empties the output first, so that it returns only what its own script
 * printed, and throws if a line fails.
 */
#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "drive/driver.h"
#include "platform/content/files.h"
#include "platform/scene/loading/blueprint.h"
#include "platform/scene/loading/builder.h"
#include "platform/scene/world.h"

namespace shabgard {

struct GameTest::Run {
  Run(const EngineOptions& options, int framesPerSecond) : driver(options, framesPerSecond, output) {}

  // Declared before the driver, whose constructor is given a reference to it.
  std::ostringstream output;
  Driver driver;
};

GameTest::GameTest() { restart(); }
GameTest::~GameTest() = default;

void GameTest::restart(const std::string& savePath, int framesPerSecond) {
  // The old game ends before the new one is made, so the two never overlap.
  run_.reset();
  EngineOptions options = driverOptions();
  options.savePath = savePath;
  run_ = std::make_unique<Run>(options, framesPerSecond);
}

std::string GameTest::play(const std::string& script) {
  std::istringstream lines(script);
  run_->output.str("");
  const std::string failure = run_->driver.run(lines);
  if (!failure.empty()) throw std::runtime_error(failure + "\nin:\n" + script);
  return run_->output.str();
}

void GameTest::frames(int count) { run_->driver.frames(count); }

Object& GameTest::place(const std::string& yaml) {
  return world().add(build(Blueprint::of(parseYaml(yaml, "test.yaml"))));
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "shabgard-XXXXXX") {
  // `mkdtemp` writes the folder's real name over the X's in `path_`.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

}  // namespace shabgard
