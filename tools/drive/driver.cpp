/*
 * Starts the game's engine and plays script lines on it. Each line is cut into words, the first
 * picks a member function from a table, and that function takes the words it needs from the rest.
 * Each frame advances the engine by the same simulated step, whatever time the machine needs for
 * it. Errors travel as exceptions up to run, which turns the first into a message and stops.
 */
#include "drive/driver.h"

#include <istream>
#include <map>
#include <ostream>

#include "app/all_components.h"
#include "drive/source_folders.h"
#include "platform/core/strings.h"
#include "platform/scene/scenes.h"

namespace shabgard {

EngineOptions driverOptions() {
  EngineOptions options;
  options.contentFolders = sourceContentFolders();
  return options;
}

Driver::Driver(const EngineOptions& options, int framesPerSecond, std::ostream& output)
    : engine_(options), framesPerSecond_(framesPerSecond), output_(output) {
  addAllComponents();
  // The same load, switch and two frames as in the scene command, so the first line of a script
  // already finds a running scene.
  scenes().load(0);
  engine_.switchScene();
  frames(2);
}

void Driver::frames(int count) {
  for (int i = 0; i < count; ++i) engine_.frame(1.0 / framesPerSecond_);
}

void Driver::execute(std::string_view text) {
  static const std::map<std::string, void (Driver::*)(Line&)> kCommands = {
      {"scene", &Driver::scene},     {"spawn", &Driver::spawn},       {"show", &Driver::show},
      {"wait", &Driver::wait},       {"clock", &Driver::clock},       {"pref", &Driver::pref},
      {"set", &Driver::set},         {"call", &Driver::call},         {"stick", &Driver::stick},
      {"press", &Driver::press},     {"tap", &Driver::tap},           {"hold", &Driver::hold},
      {"release", &Driver::release}, {"type", &Driver::type},         {"key", &Driver::key},
      {"print", &Driver::print},     {"expect", &Driver::expect},     {"list", &Driver::list},
      {"where", &Driver::where},     {"describe", &Driver::describe}, {"shot", &Driver::shot},
  };
  Line line(text);
  // Blank lines and lines with only a comment have no words and do nothing.
  if (line.atEnd()) return;
  const std::string& name = line.text("a command");
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw ScriptFailure("a command", quote(name));
  (this->*command->second)(line);
  // Checked after the command has run, so a line with a word too many fails although its effect
  // remains.
  line.finish();
}

std::string Driver::run(std::istream& script) {
  std::string line;
  // Counts blank and comment lines too, so the number is that of the line in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      execute(line);
      output_.flush();
    } catch (const std::exception& failure) {
      return concat("line ", number, ": ", failure.what());
    }
  }
  return {};
}

}  // namespace shabgard
