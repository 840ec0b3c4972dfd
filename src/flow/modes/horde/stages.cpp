/*
 * Drives a horde run from one environment to the next. Dying enemies report through getpoint to
 * ADDER, which closes a wave once the shares reach 1. A regular wave then places the next
 * environment itself, while a perk wave leaves that to GOODPERK_HORDE.
 */
#include "flow/modes/horde/stages.h"

#include "flow/modes/horde/perks.h"
#include "hero/controller/hero_controller.h"
#include "keys/flow.h"
#include "keys/tags.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

/// What the hero is told at the end of every regular wave: an extra life is spent if he has one, and the
/// three weapons that a perk lends are taken back.
constexpr std::string_view kEndOfWaveCalls[] = {"add", "gndown", "fldown", "mndown"};

}  // namespace

void WAVE_MNG::start() {
  prefs().add(keys::modeRuns);
  prefs().set(keys::runScore, 0);
  prefs().set(keys::runKills, 0);
  player = findByTag(tags::kHero);
  Create_Env();
}

void WAVE_MNG::Create_Env() {
  // The first environment follows no cleared wave, so it is not counted as one.
  if (b != 0) prefs().add(keys::hordeWaves);
  ++b;
  const int score = prefs().add(keys::runScore);
  // The score has just been raised for this environment: 30 still draws from the normal list, 31
  // from the hard one.
  const bool hard = score > kNormalEnvironments;
  const List<Template>& environments = hard ? ENHard : ENVs;
  List<Ref<Object>>& copies = hard ? CloneHard : clone;

  // Drawn by the length of the copies but also used on the templates, so each pair of lists must
  // match in length.
  a = randomInt(0, copies.count());
  copies.set(a, environments[a].spawnAt(CR_Point));
  counter->setText(score);
  SCORE_SHOW->show();
}

void WAVE_MNG::ADDER(float share) {
  hordenextphase += share;
  if (hordenextphase < 1) return;
  ++wave;
  if (wave == wavegoodperk) {
    wavegoodperk = wave + kWavesBetweenPerks;
    if (auto* perks = find<GOODPERK_HORDE>()) perks->HORDE_GPERK();
    sndlow.fire();
  } else {
    endRegularWave();
  }
  // Any excess is dropped: 0.75 plus 0.5 closes one wave and the next starts from 0, not 0.25.
  hordenextphase = 0;
}

void WAVE_MNG::endRegularWave() {
  Create_Env();
  auto* hero = player ? player->get<playermovement>() : nullptr;
  if (!player) player = findByTag(tags::kHero);
  if (!hero) return;
  for (const std::string_view call : kEndOfWaveCalls) hero->HealthADDHORDE(0, call);
}

void WAVE_MNG::ending() {
  highscoretxt->setText(prefs().get(keys::runScore));
  killscore->setText(prefs().get(keys::runKills));
  highscoretxt2->setText(prefs().get(keys::bestScore));
}

void getpoint::Point_Add() {
  if (auto* horde = find<WAVE_MNG>()) horde->ADDER(classpoint);
  prefs().add(keys::runKills);
}

}  // namespace shabgard
