#pragma once

#include <map>

#include "platform/animation/controller_data.h"

namespace shabgard {

/// The entry `name` of a section, laid over the entry that it is `like`, if any.
Node entryWithInherited(const Node& section, const Node& name, std::string_view what, int depth = 0);

/// Turns the clips that a controller's states ask for into tracks. Clips that no state plays cost nothing.
class ClipReader {
 public:
  ClipReader(const Node& file, ControllerData& controller) : file_(file), controller_(controller) {}

  /// The clip's index in the controller.
  int clip(const Node& name);

 private:
  using Pose = std::map<int, float>;  ///< By channel.

  void readKey(float time, const Node& key, AnimationClip& clip, std::map<int, Track>& tracks);
  void readPose(const Node& description, Pose& pose, int depth = 0);
  void readProperty(const std::string& target, const std::string& name, const Node& value, Pose& pose);
  int channel(const Channel& wanted);

  const Node& file_;
  ControllerData& controller_;
  StringMap<int> read_;
};

}  // namespace shabgard
