#include "rewards/achievements/hard_finish.h"

#include <algorithm>

#include "keys/codes.h"
#include "keys/flow.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"

namespace shabgard {

namespace {

constexpr int kStoryLevels = 45;
constexpr int kSideMissions[] = {1, 2, 3, 5};  ///< The fourth is no part of the story.

}  // namespace

bool storyFinishedAs(std::initializer_list<std::string_view> marks) {
  const auto marked = [&](const StringKey& key) {
    const std::string mark = prefs().get(key);
    return std::ranges::find(marks, mark) != marks.end();
  };
  for (int level = 1; level <= kStoryLevels; ++level) {
    if (!marked(keys::hardFinish(level))) return false;
  }
  return std::ranges::all_of(kSideMissions, [&](int side) { return marked(keys::sideHardFinish(side)); });
}

// A level finished on the hardest difficulty counts for the very hard reward too.
void vh_reward::start() {
  if (!prefs().isSet(keys::storyOnVeryHard) && storyFinishedAs({codes::kVeryHardFinish, codes::kExtreme})) {
    prefs().setFlag(keys::storyOnVeryHard);
  }
  if (storyFinishedAs({codes::kExtreme})) {
    prefs().setFlag(keys::storyOnExtreme);
    prefs().setFlag(keys::storyOnVeryHard);
  }
}

}  // namespace shabgard
