#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace shabgard {

class Slider;

/// The loading screen, of which one lives through all scenes. It covers the old scene for a few seconds,
/// loads the new one in the background and uncovers it.
class LOADING : public Component {
 public:
  SceneLoad operation;  ///< The load in progress.
  Ref<Object> canvas;   ///< The overlay: the canvas among its children.

  void wake() override;

  /// Ignored while another scene is on its way.
  void LoadScene(std::string scenename);

  EXPOSE(canvas, LoadScene)

 private:
  Routine BeginLoad(std::string scenename);

  Routine load_;
};

/// Loads a scene by its index at once, behind a progress bar.
class levelloader : public Component {
 public:
  Ref<Object> loadingscreen;
  Ref<Slider> slider;

  void LoadLevel(int sceneIndex) { LoadAsynchronously(sceneIndex); }

  EXPOSE(loadingscreen, slider, LoadLevel)

 private:
  Routine LoadAsynchronously(int sceneIndex);
};

}  // namespace shabgard
