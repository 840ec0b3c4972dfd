#pragma once

// An animation file as it is after reading: names turned into indices, poses into tracks.

#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/animation/parameters.h"
#include "platform/animation/track.h"

namespace shabgard {

struct AnimationClip {
  struct Call {
    float time;
    std::string operation;
    std::vector<Node> arguments;
  };

  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Call> calls;  ///< In order of time.
};

/// A condition and what it picks: a state of the layer, or a clip of the controller.
struct AnimationChoice {
  int index;
  ParameterTest when;
};

struct AnimationState {
  static constexpr int kNone = -1;

  std::string name;
  std::vector<AnimationChoice> clips;
  std::vector<AnimationChoice> transitions;
  std::vector<int> tags;  ///< Parameters that are 1 while the state plays.
  int next = kNone;       ///< Follows when the clip has played through.
  int speedParameter = kNone;
  float speed = 1;
  float fade = 0.1f;  ///< Seconds over which it takes over from the state before.
  bool final = false;
};

struct AnimationLayer {
  std::string name;
  std::vector<AnimationState> states;  ///< It starts in the first.
  std::vector<AnimationChoice> fromAnyState;
  float weight = 1;
};

struct ControllerData {
  std::string name;
  std::vector<Channel> channels;
  std::vector<AnimationClip> clips;
  std::vector<AnimationLayer> layers;
  ParameterNames parameters;
  std::vector<Parameter> defaults;
};

}  // namespace shabgard
