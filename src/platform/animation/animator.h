#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/controller.h"
#include "platform/scene/component.h"

namespace shabgard {

/// Plays a controller on its object and the objects below it, once a frame, after updates and routines.
/// Events of its clips call operations on its own object. Unknown parameters, states and layers are
/// ignored. Disabling it pauses it; when its object is hidden and shown again, it starts afresh.
class Animator : public Component {
 public:
  AnimationController controller;
  float speed = 1;
  bool realTime = false;  ///< Goes on while the game is paused.
  std::string state;      ///< The first layer's present state, to be read.

  /// A trigger stays set until a transition uses it, or until it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name) { setFloat(name, 0); }
  void setBool(std::string_view name, bool value) { setFloat(name, value); }
  void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  bool getBool(std::string_view name) const { return getFloat(name) != 0; }

  void setLayerWeight(std::string_view layer, float weight);
  float layerWeight(std::string_view layer) const;

  /// A state counts from the moment that it begins to fade in.
  bool inState(std::string_view name, int layer = 0) const;
  /// The share of its clip that the layer's state has played; a loop counts on past 1.
  float progress(int layer = 0) const;
  /// Goes straight to the state, in whichever layer has it.
  void play(std::string_view name);
  /// Takes the controller of that file; an unknown name leaves it with none.
  void setController(std::string_view name) { controller = AnimationController::named(name); }

  void checkContent(const Node& fields) override;
  void start() override;
  void disable() override;

  EXPOSE(controller, speed, realTime, state, setTrigger, resetTrigger, setBool, setInt, setFloat,
         setLayerWeight, play, setController)

 private:
  friend void advanceAnimators();
  struct Playback;

  /// What plays `controller`, made when first needed; none without a controller.
  Playback* playback() const;
  void advance();
  void noteState();

  mutable std::shared_ptr<Playback> playback_;
};

/// The engine's step for all live animators.
void advanceAnimators();

}  // namespace shabgard
