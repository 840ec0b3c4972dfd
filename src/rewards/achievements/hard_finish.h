#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/scene/component.h"

namespace shabgard {

/// The rewards for the whole story on the two hardest difficulties. When it starts it sets `vh_reward`
/// once every level of the story carries a hard-finish mark, and `vh_rewardX` once every one is "X".
class vh_reward : public Component {
 public:
  void start() override;

  EXPOSE()
};

/// Whether every level of the story carries one of these marks.
bool storyFinishedAs(std::initializer_list<std::string_view> marks);

}  // namespace shabgard
