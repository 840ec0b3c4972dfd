/*
 * Plays the survival scene and checks how its WAVEMANAGER counts waves, keeps the record and ends
 * the hero's evil form. Kills add shares to the open wave, which ends once they reach 1. The
 * manager acts on a changed sum or count in a later frame, so the tests run frames before they
 * read the result. Preferences that the scene reads as it begins are set before start(), and
 * waves() needs the scene that start() loads.
 */
#include <algorithm>

#include "flow/modes/survival/evil_form.h"
#include "flow/modes/survival/waves.h"
#include "hero/controller/hero_controller.h"
#include "keys/flow.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"
#include "world/enemies/enemy.h"
#include "world/enemies/ranged_enemy.h"

namespace shabgard {

namespace {

class SurvivalTest : public GameTest {
 protected:
  void start() { play("scene Survival\nwait 0.5"); }
  WAVEMANAGER& waves() { return *find<WAVEMANAGER>(); }

  // Entries of cloneHARD may be unset, so the set ones are counted and not the size of the list.
  int hardWavesSent() {
    return static_cast<int>(std::count_if(waves().cloneHARD.begin(), waves().cloneHARD.end(),
                                          [](const Ref<Object>& wave) { return bool(wave); }));
  }
};

TEST_F(SurvivalTest, AWaveEndsWhenItsEnemiesAreDownAndTheNextComesFiveSecondsLater) {
  start();
  const int sent = prefs().get(keys::survivalWaves);
  for (Enemy* enemy : all<Enemy>()) enemy->Die();
  frames(2);
  // The count moves on as soon as the wave is down, but the stored number of waves waits for the
  // next one to be sent: unchanged after 4.5 seconds, one more after 5.5.
  EXPECT_EQ(waves().count, 2);
  play("wait 4.5");
  EXPECT_EQ(prefs().get(keys::survivalWaves), sent);
  play("wait 1");
  EXPECT_EQ(prefs().get(keys::survivalWaves), sent + 1);
  EXPECT_EQ(prefs().get(keys::bestScore), 2) << "the wave being fought is the record";
}

// Nine shares of 0.11 make 0.99 and leave the wave open, and the tenth closes it at 1.1. Five
// shares of 0.2 must reach 1 although floats round at each addition.
TEST_F(SurvivalTest, WeightsAddUpToAWaveInSinglePrecision) {
  const struct {
    void (WAVEMANAGER::*add)();
    int toOpen;  ///< Kills that leave the wave open; one more closes it.
  } cases[] = {{&WAVEMANAGER::addtowaves1, 9},
               {&WAVEMANAGER::addtowaves2, 4},
               {&WAVEMANAGER::addtowaves5, 1},
               {&WAVEMANAGER::addtowaves10, 0}};
  start();
  for (const auto& [add, toOpen] : cases) {
    // Read afresh for each case, since the case before it has closed a wave.
    const int count = waves().count;
    for (int kill = 0; kill < toOpen; ++kill) (waves().*add)();
    frames(1);
    EXPECT_EQ(waves().count, count) << toOpen;
    (waves().*add)();
    frames(1);
    EXPECT_EQ(waves().count, count + 1) << toOpen;
  }
}

TEST_F(SurvivalTest, EveryWaveIsEndedByItsLastEnemyAndNoSooner) {
  // The share of a wave that an enemy's weight stands for. A weight other than 1, 2 or 5 counts
  // 1.01 and ends a wave alone.
  const auto share = [](int weight) {
    return weight == 1 ? 0.11f : weight == 2 ? 0.2f : weight == 5 ? 0.5f : 1.01f;
  };
  start();
  EXPECT_GE(waves().waves.count(), WAVEMANAGER::kNormalWaves);
  EXPECT_GE(waves().wavesHARD.count(), WAVEMANAGER::kHardWaves);
  for (const List<Template>* list : {&waves().waves, &waves().wavesHARD}) {
    for (const Template& wave : *list) {
      const Ref<Object> copy = wave.spawn({0, 0});
      float sum = 0, heaviest = 0;
      for (const WAVEONDEATH* weight : copy->allInChildren<WAVEONDEATH>()) {
        sum += share(weight->number);
        heaviest = std::max(heaviest, share(weight->number));
        // Checked both ways: an ENEMYARROWMAN of another class fails, and so does "arrow" on an
        // enemy that is none.
        EXPECT_EQ(weight->classes == "arrow", weight->object().get<ENEMYARROWMAN>() != nullptr)
            << wave.name();
      }
      EXPECT_GE(sum, 1) << wave.name();
      EXPECT_LT(sum - heaviest, 1) << wave.name();
      copy->destroy();
    }
  }
}

TEST_F(SurvivalTest, TheTwelfthWaveAndAllAfterAreHard) {
  start();
  // The count is set by hand and the loader called directly, so the border is reached without
  // fighting eleven waves.
  waves().count = 11;
  waves().waveloader();
  EXPECT_EQ(hardWavesSent(), 0);
  waves().count = 12;
  waves().waveloader();
  EXPECT_EQ(hardWavesSent(), 1);
}

TEST_F(SurvivalTest, ARunRecordsNoScoreOfAnEarlierHordeRun) {
  // Stored before the scene starts. Had the death recorded this old run score, the best would rise
  // from 10 to 40.
  prefs().set(keys::runScore, 40);
  prefs().set(keys::bestScore, 10);
  start();
  play("call playermovement.Die\nwait 0.5");
  EXPECT_EQ(prefs().get(keys::bestScore), 10);
}

TEST_F(SurvivalTest, TheEvilFormLastsUntilItsWave) {
  prefs().set(keys::evilForm, "onM");
  start();
  EXPECT_EQ(prefs().get(keys::evilForm), "reset");
  EXPECT_TRUE(waves().plevil->activeSelf());
  const Object& hero = find<playermovement>()->object();
  EXPECT_EQ(waves().plevil->parent(), &hero) << "the form's fire rides on the hero";
  EXPECT_TRUE(waves().plevil->get<EvilFormBody>()->notice->activeSelf());
  // Wave 6 still has the form and wave 7 takes it away, each seen one frame after the count is
  // set.
  waves().count = 6;
  frames(1);
  EXPECT_TRUE(waves().evilkaveh_onOroff);
  waves().count = 7;
  frames(1);
  EXPECT_FALSE(waves().evilkaveh_onOroff);
  EXPECT_FALSE(waves().plevil->activeSelf());
  EXPECT_TRUE(waves().pldef->activeSelf());
  EXPECT_FALSE(waves().plevil->get<EvilFormBody>()->notice->activeSelf());
}

TEST_F(SurvivalTest, WithoutARequestTheHeroKeepsHisOwnForm) {
  // Differs from the "onM" that brings the form, so it must stay as stored and not become "reset".
  prefs().set(keys::evilForm, "on");
  start();
  EXPECT_EQ(prefs().get(keys::evilForm), "on");
  EXPECT_FALSE(waves().plevil->activeSelf());
  EXPECT_FALSE(waves().plevil->get<EvilFormBody>()->notice->activeSelf());
}

}  // namespace

}  // namespace shabgard
