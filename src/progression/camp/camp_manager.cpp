/*
 * Puts up the camp scene from the stored preferences and redraws parts of it on request. One table
 * entry per building ties its level key to member pointers, so a single pair of functions, raise
 * and reset, serves all five. A caller must store a new level or decoration choice before it calls
 * in here, because the public methods take no arguments and read the preferences afresh.
 * BaseLevelLoader works apart from this: it shows the objects of the story's stage and opens side
 * missions through flags that its own check then reads.
 */
#include "progression/camp/camp_manager.h"

#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/render/sprite.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

constexpr int kBalls = 8;
constexpr Color kFoundBall{1, 1, 1, 1};
constexpr Color kAllBallsReward{0.972549f, 0.53333336f, 0.33333334f, 1};

constexpr int kStages = 8;
// Stage 4 opens side mission 1 and stage 7 opens side mission 4, so the last four stages and the
// missions pair up one to one.
constexpr int kFirstStageWithSideMission = 4;
constexpr int kSideMissions = 4;

constexpr IntKey kEventOneRewards = keys::pastEventRewardsTaken(1),
                 kEventTwoRewards = keys::pastEventRewardsTaken(2);
// The stored counter must exceed these numbers: track 1's reward shows from 14 on, track 2's from
// 15 on.
constexpr int kEventOneLastReward = 13, kEventTwoLastReward = 14;  ///< Passed once a track is finished.

}  // namespace

/// One of the five buildings: its level, its models, where it stands and what stands there now.
struct CAMPMANAGER::Building {
  // A reference and not a copy, so the key that it names must outlive the table.
  const IntKey& level;
  List<Template> CAMPMANAGER::*models;
  Ref<Object> CAMPMANAGER::*place;
  Ref<Object> CAMPMANAGER::*shown;
  int CAMPMANAGER::*levelRead;
};

const CAMPMANAGER::Building CAMPMANAGER::kHall{keys::mainHall, &CAMPMANAGER::MAINHALLCAMP,
                                               &CAMPMANAGER::parenthall, &CAMPMANAGER::halltag,
                                               &CAMPMANAGER::MAINHALL};
const CAMPMANAGER::Building CAMPMANAGER::kBlacksmith{keys::blacksmith, &CAMPMANAGER::AHANGARCAMP,
                                                     &CAMPMANAGER::parentahangar, &CAMPMANAGER::ahangartag,
                                                     &CAMPMANAGER::BLACKSMITH};
const CAMPMANAGER::Building CAMPMANAGER::kTailor{keys::tailor, &CAMPMANAGER::KHAYATCAMP,
                                                 &CAMPMANAGER::parentkhayat, &CAMPMANAGER::khayattag,
                                                 &CAMPMANAGER::Tailor};
const CAMPMANAGER::Building CAMPMANAGER::kHunter{keys::hunter, &CAMPMANAGER::HUNTERCAMP,
                                                 &CAMPMANAGER::parenthunter, &CAMPMANAGER::huntertag,
                                                 &CAMPMANAGER::HUNTER};
const CAMPMANAGER::Building CAMPMANAGER::kMagic{keys::magicHouse, &CAMPMANAGER::MAGICCAMP,
                                                &CAMPMANAGER::parentmagic, &CAMPMANAGER::magictag,
                                                &CAMPMANAGER::MAGIC};

void CAMPMANAGER::start() {
  CAMPLVLSTART();
  CAMP_TAZINPLACE1();
  CAMP_TAZINPLACE2();
  CAMP_TAZINPLACE3();
  INCAMPEVENT();
}

void CAMPMANAGER::CAMPLVLSTART() {
  for (const Building* building : {&kHall, &kBlacksmith, &kTailor, &kHunter, &kMagic}) raise(*building);
}

// Spawns the model for the stored level at the building's place and keeps the result as the one
// now standing. The hunter at level 3 gets HUNTERCAMP[3] at parenthunter, held in huntertag. The
// level is the index as it stands, so the list needs an entry for each level that can be stored, 0
// included.
void CAMPMANAGER::raise(const Building& building) {
  const int level = this->*building.levelRead = prefs().get(building.level);
  this->*building.shown = (this->*building.models)[level].spawnAt(this->*building.place);
}

void CAMPMANAGER::reset(const Building& building) {
  // The old model has to be hidden before raise runs, because raise overwrites the reference to
  // it. With nothing standing yet, this step is skipped.
  if (Object* shown = (this->*building.shown).get()) shown->hide();
  raise(building);
}

// These put up a model without hiding the former one; the CAMP_RESET methods below hide it first.
void CAMPMANAGER::CAMPLVLUPHALL() { raise(kHall); }
void CAMPMANAGER::CAMPLVLUPAHANGAR() { raise(kBlacksmith); }
void CAMPMANAGER::CAMPLVLUPKHAYAT() { raise(kTailor); }
void CAMPMANAGER::CAMPLVLUPHUNTER() { raise(kHunter); }
void CAMPMANAGER::CAMPLVLUPMAGIC() { raise(kMagic); }
void CAMPMANAGER::CAMP_RESETHALL() { reset(kHall); }
void CAMPMANAGER::CAMP_RESETBLACKSMITH() { reset(kBlacksmith); }
void CAMPMANAGER::CAMP_RESETKHAYAT() { reset(kTailor); }
void CAMPMANAGER::CAMP_RESETHUNTER() { reset(kHunter); }
void CAMPMANAGER::CAMP_RESETMAGIC() { reset(kMagic); }

void CAMPMANAGER::INCAMPEVENT() {
  wincard = prefs().get(keys::duelsWon);
  losecard = prefs().get(keys::duelsLost);
  kavehwin->setText(wincard);
  yavarwin->setText(losecard);
  const Ref<Object>* balls[kBalls] = {&ball0, &ball1, &ball2, &ball3, &ball4, &ball5, &ball6, &ball7};
  // Counting starts from zero on each call, so a repeated call does not add to the earlier total.
  a = 0;
  for (int n = 0; n < kBalls; ++n) {
    if (!prefs().isSet(keys::secretBall(n))) continue;
    // A found ball counts even when its object has no sprite to colour.
    if (auto* sprite = (*balls[n])->get<Sprite>()) sprite->color = kFoundBall;
    ++a;
  }
  if (a == kBalls) {
    if (auto* sprite = reward->get<Sprite>()) sprite->color = kAllBallsReward;
    prefs().setFlag(keys::allSecretBalls);
  }
}

void CAMPMANAGER::drawPlace(std::initializer_list<Ref<Object>*> variants, int chosen) {
  // An index outside the list leaves the place as it was, rather than turning every variant off.
  // With 3 chosen among seven variants, the fourth is activated and the other six are deactivated.
  if (chosen < 0 || chosen >= static_cast<int>(variants.size())) return;
  int variant = 0;
  for (Ref<Object>* each : variants) (*each)->setActive(variant++ == chosen);
}

void CAMPMANAGER::CAMP_TAZINPLACE1() {
  drawPlace({&tazinpl1_0, &tazinpl1_1, &tazinpl1_2, &tazinpl1_3, &tazinpl1_4, &tazinpl1_5, &tazinpl1_6},
            prefs().get(keys::decorationAt(1)));
}

void CAMPMANAGER::CAMP_TAZINPLACE2() {
  drawPlace({&tazinpl2_0, &tazinpl2_1, &tazinpl2_2, &tazinpl2_3, &tazinpl2_4, &tazinpl2_5, &tazinpl2_6},
            prefs().get(keys::decorationAt(2)));
}

// The third place has objects of its own, so that it leaves the second place's choice alone.
void CAMPMANAGER::CAMP_TAZINPLACE3() {
  const int chosen = prefs().get(keys::decorationAt(3));
  // As in drawPlace, a choice without an entry in the list changes nothing.
  if (!tazinpl3.has(chosen)) return;
  for (int variant = 0; variant < tazinpl3.count(); ++variant)
    tazinpl3[variant]->setActive(variant == chosen);
}

void BaseLevelLoader::start() {
  // The track rewards come before the stage check, so a stage outside 0 to 7 does not keep them
  // from showing.
  if (prefs().get(kEventOneRewards) > kEventOneLastReward) Secret[0]->show();
  if (prefs().get(kEventTwoRewards) > kEventTwoLastReward) Secret[1]->show();
  const int stage = prefs().get(keys::campStage);
  if (stage < 0 || stage >= kStages) return;
  LEVELBASE[stage]->show();
  if (stage >= kFirstStageWithSideMission) {
    // The flag goes in first because the check shows only missions whose flag is set. At stage 6
    // this opens mission 3, beside those opened before.
    prefs().setFlag(keys::sideMissionOpen(stage - kFirstStageWithSideMission + 1));
    sidemission_check();
  }
}

void BaseLevelLoader::sidemission_check() {
  for (int mission = 1; mission <= kSideMissions; ++mission) {
    // Mission numbers start at 1 and the list at 0, hence the shift. Entries are only shown here,
    // so a mission without its flag keeps the state it had.
    if (prefs().isSet(keys::sideMissionOpen(mission))) SIDEMISSION[mission - 1]->show();
  }
}

}  // namespace shabgard
