/*
 * Fills the statistics screen from stored preferences. The counters are read once, at start,
 * through show, which writes a text and hands the value back for the field that mirrors it. The
 * time played is read again at every update and put into words by the bands of a content table.
 */
#include "flow/menu/statistics.h"

#include "keys/flow.h"
#include "keys/hero.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "keys/world.h"
#include "platform/content/table.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {

namespace {

struct Counter {
  // A pointer to a member, so that one constant table can serve any statistics object; start
  // resolves it with this->*.
  Ref<Text> statistics::*text;
  IntKey key;
};

/// In the order of `statistics::counter`.
constexpr Counter kListedCounters[] = {
    {&statistics::item, keys::itemsBought},    {&statistics::bundle, keys::bundlesBought},
    {&statistics::chest, keys::chestsOpened},  {&statistics::power, keys::skillsBought},
    {&statistics::block, keys::blocks},        {&statistics::jumpdouble, keys::doubleJumps},
    {&statistics::bullet, keys::mainGunShots}, {&statistics::bulletpis, keys::pistolShots},
    {&statistics::ammo, keys::ammoPickups},    {&statistics::heal, keys::healthPickups},
    {&statistics::headshot, keys::headshots},
};

struct PlayTimeBand {
  float from = 0;  ///< Seconds.
  std::string text;

  EXPOSE(from, text)
};

/// Writes a counter into its text and returns it.
int show(const Ref<Text>& text, const IntKey& key, int whenUnwritten = 0) {
  // Asking has first tells a stored 0, which is shown as 0, from a key never written, which shows
  // the fallback.
  const int value = prefs().has(key) ? prefs().get(key) : whenUnwritten;
  text->setText(value);
  return value;
}

}  // namespace

void statistics::start() {
  // Gives the list one entry for each row of the table, so that counter[i] can be read as a
  // fallback even if the scene supplied fewer.
  counter.resize(std::size(kListedCounters));
  for (int i = 0; i < counter.count(); ++i) {
    counter.set(i, show(this->*kListedCounters[i].text, kListedCounters[i].key, counter[i]));
  }
  deflects = show(deflect, keys::parries, deflects);
  kills = show(enemykill, keys::kills, kills);
  runs = show(rungame, keys::gameRuns, runs);
  deaths = show(death, keys::deaths, deaths);
  jumps = show(jump, keys::jumps, jumps);
  dashes = show(dash, keys::dashes, dashes);
  mindChoices = show(mindchoice, keys::goodMindChoices);
  angerChoices = show(angerchoice, keys::goodAngerChoices);
  heartChoices = show(heartchoice, keys::goodHeartChoices);
}

void statistics::update() {
  static const auto kBands = table<PlayTimeBand>("flow/play-time");
  if (prefs().has(keys::playTime)) a = prefs().get(keys::playTime);
  // The rows must rise by their from value, because the walk stops at the first one not yet
  // reached. With bands from 0, 60 and 3600, a time of 100 seconds stops at index 1.
  int band = 0;
  while (kBands.has(band + 1) && a >= kBands[band + 1].from) ++band;
  timeplay->setText(kBands[band].text);
}

}  // namespace shabgard
