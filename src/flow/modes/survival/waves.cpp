/*
 * Runs survival as a loop of waves. An enemy that falls adds its share to both the manager and the
 * group it came in. At a full share the manager raises `count` at once, while the group waits 5 s
 * and then asks it for the next wave, so `waveloader` already sees the new number when it chooses
 * between normal and hard templates.
 */
#include "flow/modes/survival/waves.h"

#include <algorithm>

#include "keys/flow.h"
#include "keys/online.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/enemies/enemy.h"
#include "world/enemies/ranged_enemy.h"

namespace shabgard {
namespace {

constexpr std::string_view kWaveTag = "WAVE";
constexpr float kSecondsBetweenWaves = 5;

/// A request for the evil form, and the wave at which it ends.
struct EvilForm {
  std::string_view request;
  int changestate;
};
constexpr EvilForm kEvilForms[] = {{"onS", 2}, {"onM", 6}, {"onL", 10}};

/// How much of a wave an enemy of each weight is.
struct Weight {
  int number;
  float share;
  void (WAVEMANAGER::*toManager)();
  void (destroywave::*toGroup)();
};
// Weights can be mixed: one 5, two 2s and a 1 add up to 1.01. Nine 1s reach only 0.99, so the
// tenth ends the wave.
constexpr Weight kWeights[] = {
    {1, 0.11f, &WAVEMANAGER::addtowaves1, &destroywave::addtowaves1},
    {2, 0.2f, &WAVEMANAGER::addtowaves2, &destroywave::addtowaves2},
    {5, 0.5f, &WAVEMANAGER::addtowaves5, &destroywave::addtowaves5},
    {10, 1.01f, &WAVEMANAGER::addtowaves10, &destroywave::addtowaves10},
};

WAVEMANAGER* managerOn(const Ref<Object>& holder) { return holder ? holder->get<WAVEMANAGER>() : nullptr; }

}  // namespace

void WAVEMANAGER::start() {
  const std::string requested = prefs().get(keys::evilForm);
  for (const EvilForm& form : kEvilForms) {
    if (requested != form.request) continue;
    changestate = form.changestate;
    evilkaveh_onOroff = true;
    // Used up here, so the next run starts as the hero unless the form is requested again.
    prefs().set(keys::evilForm, "reset");
  }
  // The level's end records the score of this run, and survival scores none.
  prefs().set(keys::runScore, 0);
  count = 1;
  waveloader();
  if (changestate == 0) return;
  pldef->hide();
  plevil->show();
}

void WAVEMANAGER::waveloader() {
  prefs().add(keys::survivalWaves);
  if (count >= kFirstHardWave) {
    a = randomInt(0, kHardWaves);
    cloneHARD.set(a, wavesHARD[a].spawnAt(spawnlocation));
  } else {
    b = randomInt(0, kNormalWaves);
    clone.set(b, waves[b].spawnAt(spawnlocation));
  }
}

void WAVEMANAGER::update() {
  // `count` moves on as a wave is cleared, so a form with `changestate` 2 lasts through waves 1
  // and 2.
  if ((count == 3 && changestate == 2) || (count == 7 && changestate == 6) ||
      (count == 11 && changestate == 10))
    leaveEvilForm();
  wavecounter->setText(count);
  wavecounter1->setText(count);
  full = addtowave;
  if (addtowave < 1) return;
  ++count;
  announce();
  // Emptied in the same frame, or the next update would count the wave again.
  full = addtowave = 0;
}

void WAVEMANAGER::leaveEvilForm() {
  pldef->show();
  plevil->hide();
  evilkaveh_onOroff = false;
}

Routine WAVEMANAGER::announce() {
  // The form is checked after the wait: once its last wave is cleared, `update` has left the form
  // by then, and the plain event fires.
  co_await wait(kSecondsBetweenWaves);
  (evilkaveh_onOroff ? thishappend1 : thishappend).fire();
}

void destroywave::update() {
  wavemng = findByTag(kWaveTag);
  full = addtowave;
  if (addtowave >= 1) endOfWave();
}

Routine destroywave::endOfWave() {
  co_await wait(kSecondsBetweenWaves);
  // The share stays full, so `update` starts this routine again each frame; `a` lets only the
  // first one through to ask for a wave.
  if (a == 1) {
    a = 2;
    if (WAVEMANAGER* manager = managerOn(wavemng)) manager->waveloader();
    a = 3;
  }
  thishappend.fire();
}

void WAVEONDEATH::update() {
  wavemng = findByTag(kWaveTag);
  const Enemy* enemy = nullptr;
  if (classes == "base") enemy = object().get<EnemyBase>();
  if (classes == "arrow") enemy = object().get<ENEMYARROWMAN>();
  const auto weight = std::find_if(std::begin(kWeights), std::end(kWeights),
                                   [this](const Weight& each) { return each.number == number; });
  // An unknown class or weight stops here too, and such an enemy never counts.
  if (!enemy || weight == std::end(kWeights) || enemy->alive()) return;

  if (WAVEMANAGER* manager = managerOn(wavemng)) (manager->*weight->toManager)();
  if (auto* group = object().getInParents<destroywave>()) (group->*weight->toGroup)();
  // Without this the fallen enemy would add its share again on the next frame.
  removeComponent();
}

void survivalhighscore::start() {
  alltimerecord = prefs().get(keys::bestScore);
  plname->setText(prefs().get(keys::user));
}

void survivalhighscore::update() {
  wavemng = findByTag(kWaveTag);
  const WAVEMANAGER* manager = managerOn(wavemng);
  if (!manager) return;
  thisroundrecord = manager->count;
  recnow->setText(thisroundrecord);
  // Saved as soon as it is beaten: with a best of 4, 5 is stored once `count` turns 5, not at the
  // end of the run.
  if (thisroundrecord > alltimerecord) {
    prefs().set(keys::bestScore, thisroundrecord);
    alltimerecord = thisroundrecord;
  }
  alltimerec->setText(alltimerecord);
}

}  // namespace shabgard
