/*
 * Plays one script from a file or from standard input. The words of the command line become engine
 * options, a frame rate and a script name, and a driver then runs the script and prints to
 * standard output. A failure arrives either as returned text or as an exception; both end as one
 * message on standard error and exit status 1, while empty text means success.
 */
#include <fstream>
#include <iostream>
#include <span>

#include "drive/driver.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

constexpr const char* kUsage =
    "usage: drive [--save FILE] [--seed N] [--fps N] [--size WxH] [--server URL] [--ca FILE] SCRIPT|-";

struct CommandLine {
  EngineOptions options = driverOptions();
  int framesPerSecond = 60;
  std::string script;
};

// Both bounds are allowed values; a text that is no number gets the same usage message as one out
// of range.
std::int64_t wholeNumber(std::string_view text, std::int64_t least, std::int64_t most = INT64_MAX) {
  const auto number = parseInt64(text);
  if (!number || *number < least || *number > most) throw std::invalid_argument(kUsage);
  return *number;
}

// The limits make the cast to int lossless and keep the frame rate above zero, as the driver
// divides by it.
int smallNumber(std::string_view text) { return static_cast<int>(wholeNumber(text, 1, 10'000)); }

CommandLine parse(std::span<char*> words) {
  CommandLine result;
  // Options come in pairs and the script last, so "--seed 5 a.txt" leaves one word. "--seed a.txt"
  // never enters the loop and fails below with two words left.
  for (; words.size() > 2; words = words.subspan(2)) {
    const std::string_view option = words[0], value = words[1];
    if (option == "--save") {
      result.options.savePath = value;
    } else if (option == "--seed") {
      result.options.seed = wholeNumber(value, INT64_MIN);
    } else if (option == "--fps") {
      // The value is split before the option is known, so that a size without exactly two parts
      // falls through to the usage message.
      result.framesPerSecond = smallNumber(value);
    } else if (const auto size = split(value, 'x'); option == "--size" && size.size() == 2) {
      result.options.width = smallNumber(size[0]);
      result.options.height = smallNumber(size[1]);
    } else if (option == "--server") {
      result.options.serverUrl = value;
    } else if (option == "--ca") {
      result.options.certificateFile = value;
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  if (words.size() != 1) throw std::invalid_argument(kUsage);
  result.script = words[0];
  return result;
}

/// What went wrong, or "".
std::string drive(const CommandLine& commandLine) {
  std::ifstream file;
  if (commandLine.script != "-") {
    // Opened before the driver is made, so a wrong name fails without starting the game.
    file.open(commandLine.script);
    if (!file) return "cannot read " + commandLine.script;
  }
  Driver driver(commandLine.options, commandLine.framesPerSecond, std::cout);
  // The file is open only if a name other than "-" was given.
  return driver.run(file.is_open() ? file : std::cin);
}

}  // namespace
}  // namespace shabgard

int main(int count, char** words) {
  std::string failure;
  try {
    failure = shabgard::drive(shabgard::parse({words + 1, words + count}));
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (failure.empty()) return 0;
  std::cerr << failure << '\n';
  return 1;
}
