/*
 * Reads the season's kills and the achievement flags from the store and paints them on the panel.
 * Marks are only shown here, never hidden, so each one must start hidden in its scene.
 */
#include "rewards/achievements/achievement_log.h"

#include "keys/rewards.h"
#include "keys/world.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

namespace {

constexpr int kSeasonBar = 0, kSeasonMark = 2;

void markReached(const List<Ref<Object>>& marks, int count, FlagKey (*flag)(int)) {
  for (int number = 0; number < count; ++number) {
    if (prefs().isSet(flag(number))) marks[number]->show();
  }
}

}  // namespace

void Quest_done::OnStart() {
  a1 = prefs().get(keys::extremeKills);
  seasoncount1->setText(a1);
  // The cast keeps the fraction, so that 50 kills towards a goal of 200 would fill 0.25 of the
  // bar.
  SEASON[kSeasonBar]->setFill(static_cast<float>(a1) / keys::kSeasonKillGoal);
  // The mark may be left unassigned in a scene; the bar above has no such test and must be there.
  if (prefs().isSet(keys::seasonChallengeDone(keys::kSeason)) && SEASON[kSeasonMark])
    SEASON[kSeasonMark]->object().show();
  markReached(GNRL, keys::kGeneralAchievements, keys::generalAchievement);
  markReached(KILL, keys::kKillAchievements, keys::killAchievement);
}

}  // namespace shabgard
