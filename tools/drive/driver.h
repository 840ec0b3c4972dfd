#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "drive/line.h"
#include "platform/core/vec2.h"
#include "platform/engine/engine.h"

namespace shabgard {

/// Plays the real game, with no display, from the lines of a script; docs/driver.md lists the commands.
class Driver {
 public:
  /// Starts as the game does and runs the first scene for two frames. What is printed goes to `output`.
  Driver(const EngineOptions& options, int framesPerSecond, std::ostream& output);

  /// Throws when the line fails.
  void execute(std::string_view line);
  /// Stops at the first failing line and returns "line N: ..."; "" when all went well.
  std::string run(std::istream& script);

  void frames(int count);
  Engine& engine() { return engine_; }

 private:
  // Changing the game's state, in game_commands.cpp.
  void scene(Line& line);
  void spawn(Line& line);
  void show(Line& line);
  void wait(Line& line);
  void clock(Line& line);
  void pref(Line& line);
  void set(Line& line);
  void call(Line& line);

  // Playing it, in touch_commands.cpp.
  void stick(Line& line);
  void press(Line& line);
  void tap(Line& line);
  void hold(Line& line);
  void release(Line& line);
  void type(Line& line);
  void key(Line& line);

  // Looking at it, in query_commands.cpp.
  void print(Line& line);
  void expect(Line& line);
  void expectText(Line& line);
  void list(Line& line);
  void where(Line& line);
  void describe(Line& line);
  void shot(Line& line);

  Engine engine_;
  int framesPerSecond_;
  std::ostream& output_;
  std::vector<Vec2> heldAt_;  ///< A finger for each `hold` since the last `release`.
};

/// A simulated run on the source tree's content and fixtures.
EngineOptions driverOptions();

}  // namespace shabgard
