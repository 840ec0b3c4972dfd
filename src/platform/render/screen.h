#pragma once

#include <memory>
#include <string>

#include "platform/clock/random.h"
#include "platform/core/vec2.h"

namespace shabgard {

class Atlas;
struct Bitmap;
struct DrawList;

/// The picture that the player sees, whether a window shows it or not. Nothing is drawn or rasterised until a
/// frame is asked for.
class Screen : public Service<Screen> {
 public:
  Screen(int width, int height);
  ~Screen();

  /// In pixels.
  Vec2 size() const { return size_; }
  void resize(int width, int height);
  /// For what is only seen, so that it does not disturb the game's own stream.
  Random& random() { return random_; }

  /// Lets go of the last scene's pictures, unless the same scene is starting again.
  void sceneChanged(const std::string& name);
  /// Books in the atlas, once a scene, all that a level and the templates can show, so that the level's first
  /// frame rasterises it and no later one has to.
  void warm();

  /// The present frame as triangles; valid until the next call.
  const DrawList& compose();
  Atlas& atlas();

  /// The present frame as pixels, drawn without a window.
  const Bitmap& capture();
  /// Writes that to a PNG file; false when it cannot.
  bool shot(const std::string& path);

 private:
  struct Workspace;

  void forgetPictures();

  std::unique_ptr<Workspace> workspace_;
  Vec2 size_;
  Random random_;
  std::string scene_;
  bool warm_ = false;
  bool warmedLevel_ = false;  ///< A level: from its second frame on, it is in play.
  int composedSinceWarming_ = 0;
  std::size_t atlasLimit_ = 0;  ///< In pixels; 0 until a frame has shown what the scene needs.
};

inline Screen& screen() { return Screen::current(); }

}  // namespace shabgard
