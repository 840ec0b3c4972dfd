#pragma once

#include <span>
#include <vector>

#include "platform/animation/controller_data.h"

namespace shabgard {

/// One layer of one animator at work: the state that it is in, how far that has played, and the fade from
/// the pose that the layer had when the state began.
class LayerPlayer {
 public:
  /// What a layer says of a channel: `cover` is 0 where it keys nothing, and passes between in a fade.
  struct Sample {
    float value = 0;
    float cover = 0;
  };
  using Calls = std::vector<const AnimationClip::Call*>;

  LayerPlayer(const ControllerData& controller, const AnimationLayer& layer, std::span<Parameter> parameters);

  const AnimationLayer& layer() const { return *layer_; }
  const AnimationState& state() const { return layer_->states[state_]; }
  float progress() const;

  /// Back to the first state, with no fade.
  void restart();
  /// False if the layer has no such state.
  bool play(std::string_view stateName);
  /// Takes the first transition that is open, if any.
  void decide();
  /// Adds the events that the clip passes to `calls`.
  void advance(float seconds, Calls& calls);
  /// By channel.
  const std::vector<Sample>& sample();

  float weight;

 private:
  bool takeFirstOpen(const std::vector<AnimationChoice>& transitions);
  void enter(int state);
  void markTags(float change);
  const AnimationClip* chooseClip() const;
  void beginFade();

  const ControllerData* controller_;
  const AnimationLayer* layer_;
  std::span<Parameter> parameters_;
  int state_ = 0;
  const AnimationClip* clip_ = nullptr;
  float time_ = 0;  ///< Within the clip.
  int laps_ = 0;
  bool fresh_ = true;  ///< The events at time 0 are still to come.
  float fadeLeft_ = 0;
  bool sampled_ = false;
  std::vector<Sample> samples_;
  std::vector<Sample> fadeFrom_;
};

}  // namespace shabgard
