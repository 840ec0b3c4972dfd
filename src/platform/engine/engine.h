#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shabgard {

class ComponentTypes;

struct EngineOptions {
  std::vector<std::string> contentFolders;
  std::string savePath;  ///< Empty keeps the preferences in memory.
  std::uint64_t seed = 1;
  /// No window and no sound; the clock follows the frames and nothing is left to another thread's speed.
  bool simulated = true;
  int width = 1280;
  int height = 720;
  std::string serverUrl;  ///< Empty makes every request fail at once.
  std::string certificateFile;
};

/// Owns one of every facility and runs them frame by frame, in the one order that the game relies on.
class Engine {
 public:
  explicit Engine(const EngineOptions& options);
  ~Engine();

  /// One frame of the game, covering that much real time. It draws nothing.
  void frame(double seconds);
  /// Carries out a scene change that was asked for outside a frame.
  void switchScene();
  /// Plays in the window until the player quits.
  void run();

 private:
  struct Facilities;
  std::unique_ptr<Facilities> facilities_;
};

/// Adds the component types of all facilities.
void addPlatformComponents(ComponentTypes& types);

}  // namespace shabgard
