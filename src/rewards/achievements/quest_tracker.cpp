/*
 * Compares stored counters with the goal tables and pays for what was newly reached. Each start
 * judges the general goals and settles the season; the kill goals wait for a call from outside.
 * Flags in the store keep a second tracker, or a second call, from paying again.
 */
#include "rewards/achievements/quest_tracker.h"

#include "keys/rewards.h"
#include "keys/world.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "rewards/achievements/achievement_rules.h"

namespace shabgard {

namespace {

constexpr int kSeasonGems = 40;

}  // namespace

void Quest_track::start() {
  // A duplicate does not return here: it still judges and settles below before it goes.
  if (instance && instance.get() != this) {
    object().hide();  // so that callers find the kept tracker in what is left of the frame
    object().destroy();
  } else {
    instance = *this;
    object().keepAcrossScenes();
  }
  OnstartQuestGeneral();
  settleSeason();
}

void Quest_track::OnstartQuestGeneral() { judge("general"); }

void Quest_track::OnstartQuestKill() { judge("kill"); }

void Quest_track::judge(std::string_view list) {
  for (const CounterGoal& goal : achievementRows()) {
    if (goal.list != list || !goal.reached() || prefs().is(goal.flag, "t")) continue;
    // Flagged before it is paid, so a judgement made from within the notice would find the goal
    // already taken.
    prefs().set(goal.flag, "t");
    Show_Notify();
  }
}

void Quest_track::Show_Notify() {
  prefs().add(keys::achievementsReached);
  prefs().add(keys::coins, kCoinsPerAchievement);
  // The toast is only the fallback, for when the call finds no one to take it.
  if (!callFirst("backbtn", "Secretshow", {"quest"})) toast.spawn();
}

// The season's challenge is met by its kills; its reward is paid once.
void Quest_track::settleSeason() {
  if (prefs().get(keys::extremeKills) >= keys::kSeasonKillGoal) prefs().setFlag(keys::seasonChallengeMet);
  // The met flag is kept apart from the kill counter, so once it is set the reward no longer
  // depends on the count.
  if (!prefs().isSet(keys::seasonChallengeMet) || prefs().isSet(keys::seasonChallengeDone(keys::kSeason)))
    return;
  prefs().setFlag(keys::seasonChallengeDone(keys::kSeason));
  show_seasonnotify();
}

void Quest_track::show_seasonnotify() {
  prefs().add(keys::seasonChallengesDone);
  prefs().add(keys::gems, kSeasonGems);
}

}  // namespace shabgard
