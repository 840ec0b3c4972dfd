#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace shabgard {

/// A scene on its way in. It is done when the scene has been switched in, or has turned out not to exist.
class SceneLoad {
 public:
  /// The progress of a load whose files have been read, until it is switched in.
  static constexpr float kProgressWhenRead = 0.9f;

  bool done() const;
  /// At most `kProgressWhenRead` until it is done, then 1.
  float progress() const;

 private:
  friend class Scenes;
  struct State;
  std::shared_ptr<State> state_;
};

/// Whether two names call the same scene: scene names match without regard to case.
bool sameScene(std::string_view name, std::string_view other);

/// Which scene is playing, and the change to another at the end of a frame. Scenes are the files below
/// `content/scenes/`, named by their file name in any case; `game.yaml` gives the first ones an index.
/// An unknown name is logged and changes nothing.
class Scenes : public Service<Scenes> {
 public:
  /// When `simulated`, a background load always takes one frame, and a faulty scene throws.
  explicit Scenes(bool simulated);
  ~Scenes();

  /// The name as the scene's file spells it.
  const std::string& currentName() const { return current_; }
  /// Whether the scene playing is the one of that name, spelt in any case.
  bool isCurrent(std::string_view name) const { return sameScene(current_, name); }
  bool has(std::string_view name) const;
  /// The name of the scene with that index, or "".
  std::string nameAt(int index) const;

  void load(std::string_view name);
  void load(int index) { load(nameAt(index)); }
  void reload() { load(current_); }
  /// Reads the scene on another thread while the current one plays on.
  SceneLoad loadInBackground(std::string_view name);
  SceneLoad loadInBackground(int index) { return loadInBackground(nameAt(index)); }

  /// Asks the application to end after this frame.
  void quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  /// Switches to the scene that is ready, if there is one.
  bool switchIfReady();

 private:
  SceneLoad begin(std::string_view name, bool inBackground);

  bool simulated_;
  bool quitting_ = false;
  std::string current_;
  SceneLoad pending_;
};

inline Scenes& scenes() { return Scenes::current(); }

}  // namespace shabgard
