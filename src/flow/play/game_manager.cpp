/*
 * Takes one play from its start, at a checkpoint if one is stored, to the reload of the scene
 * after a loss, and holds or frees the hero in between.
 */
#include "flow/play/game_manager.h"

#include "flow/modes/horde/stages.h"
#include "hero/aim/aim.h"
#include "hero/controller/walker.h"
#include "keys/codes.h"
#include "keys/tags.h"
#include "keys/world.h"
#include "platform/scene/scenes.h"

namespace shabgard {

void gamemanager::start() {
  resumeAtCheckpoint();
  // Without a key there is no level to unlock, and the last level played stays as stored.
  if (LEVEL.empty()) return;
  prefs().setFlag(keys::levelUnlocked(LEVEL));
  prefs().set(keys::lastLevel, LEVEL);
}

void gamemanager::resumeAtCheckpoint() {
  const std::string reached = prefs().get(keys::checkpointResume);
  if (reached != "t" && reached != "t2") return;
  (reached == "t" ? Middle : Middle2).fire();
  // Spent once fired, so the next load starts from the beginning unless the key is set again.
  prefs().set(keys::checkpointResume, "f");
}

void gamemanager::endgame() {
  // A second call during the restart delay would otherwise record the score and schedule the
  // reload again.
  if (gamehasended) return;
  if (surv) recordBestScore();
  if (auto* horde = find<WAVE_MNG>()) horde->ending();
  losepanel->show();
  mainsnd->hide();
  gamehasended = true;
  callLater("restart", restartDelay);
}

void gamemanager::recordBestScore() {
  const IntKey& best = inRushHorde() ? keys::bestRushScore : keys::bestScore;
  const int score = prefs().get(keys::runScore);
  if (score > prefs().get(best)) prefs().set(best, score);
}

void gamemanager::restart() { scenes().reload(); }

void gamemanager::PLSTOP() {
  if (Walker* hero = lookUpHero()) hero->stop();
  if (auto* aim = find<Aim_Manager>()) aim->RESET();
}

void gamemanager::PLMOVE() {
  if (Walker* hero = lookUpHero()) hero->runandwalk();
}

Walker* gamemanager::lookUpHero() {
  player = findByTag(tags::kHero);
  return makhfi || makhfi.cleared() ? player->get<Walker>() : nullptr;
}

}  // namespace shabgard
