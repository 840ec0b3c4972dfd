/*
 * Turns one Kill into additions to the stored counters and calls by name into the coin,
 * experience, quest and challenge code. recordKill drives the steps, payExperience picks the share
 * that the hero earns, and count passes over the counters that a victim left unnamed.
 */
#include "combat/kill.h"

#include "keys/armoury.h"
#include "keys/codes.h"
#include "keys/combat.h"
#include "platform/scene/component.h"
#include "platform/scene/registration.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

// The game above this layer is reached as content reaches it: by the names of its types and operations.

struct Gain {
  std::string_view difficulty;
  std::string_view operation;  ///< Of the experience bar.
};
constexpr Gain kGains[] = {
    {codes::kEasy, "levelupenemykillez"},
    {codes::kNormal, "levelupenemykill"},
    {codes::kHard, "levelupenemykillhard"},
    {codes::kVeryHard, "levelupenemykillveryhard"},
    {codes::kExtreme, "levelupenemykillveryhardX"},
};
constexpr std::string_view kPlainGain = "levelupenemykill";

/// Only the campaign's own hero earns by difficulty; the others fight for the story.
constexpr std::string_view kEarningHero = "PLAYER";

void count(const IntKey& counter) {
  if (!counter.empty()) prefs().add(counter);
}

void payExperience(const Kill& kill) {
  if (kill.experience == Experience::Plain) {
    callFirst("levelsystem", kPlainGain);
    return;
  }
  // Returning here also skips the horde and extreme counters below, so a ByDifficulty kill by
  // another hero raises neither. A Plain kill has already left above.
  if (readFirst<std::string>("playermovement", "PLNAME") != kEarningHero) return;
  // A horde's kill leaves before the difficulty loop: even on the extreme setting it earns the
  // plain share and raises hordeKills, not extremeKills.
  if (kill.horde) {
    callFirst("levelsystem", kPlainGain);
    prefs().add(keys::hordeKills);
    if (inRushHorde()) prefs().add(keys::eventRushKills);
    return;
  }
  // A difficulty that matches no row earns nothing.
  for (const Gain& gain : kGains) {
    if (difficultyIs(gain.difficulty)) callFirst("levelsystem", gain.operation);
  }
  if (difficultyIs(codes::kExtreme)) {
    prefs().add(keys::extremeKills);
    prefs().add(keys::eventExtremeKills);
  }
}

}  // namespace

bool carriesRareSword() {
  const int rarity = prefs().get(keys::weaponRarity(WeaponKind::Sword));
  return rarity == 3 || rarity == 4;
}

void recordKill(const Kill& kill) {
  if (kill.enemy) {
    if (kill.events && carriesRareSword()) prefs().add(keys::eventRareSwordKills);
    prefs().add(keys::kills);
    if (kill.events) prefs().add(keys::eventKills);
  }
  count(kill.model);
  if (!kill.gun.empty()) {
    prefs().add(kill.gun);
    // The event's counter is built from the gun's own key name plus a suffix, so each gun has a
    // separate one.
    if (kill.gunEvent) prefs().add(IntKey{kill.gun.name(), "_event4"});
  }

  if (kill.coins) callFirst("CoinManager", kill.horde ? "ADDCoinSurv" : "ADDCoin");
  if (kill.horde) {
    if (kill.body) kill.body->send("Point_Add");
    prefs().add(keys::hordeDeaths);
  }
  if (kill.experience != Experience::None) payExperience(kill);

  for (const IntKey& sort : kill.sorts) count(sort);
  count(kill.kind);
  // Keys are compared by name. A victim that left farjamSign unset does not match, so it adds
  // nothing here.
  if (kill.farjamSign.name() == keys::farjamKills.name()) prefs().add(keys::eventFarjamKills);

  if (kill.judged) {
    callFirst("Quest_track", "OnstartQuestKill");
    callFirst("Challenge", "CHALLENGECOUNT");
  }
}

}  // namespace shabgard
