#include "rewards/challenges/challenge_holder.h"

#include <cstdint>

#include "keys/rewards.h"
#include "platform/content/table.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "rewards/challenges/catalogue.h"

namespace shabgard {
namespace {

/// What the daily challenges pay, from the group `challenges` of `tables/rewards/tuning.yaml`.
struct Pay {
  int coinsAChallenge;
  int gemsForAll;  ///< Once a day, when every slot's challenge is done.
  EXPOSE(coinsAChallenge, gemsForAll)
};

const Pay& pay() {
  static const auto kPay = tuning<Pay>("rewards/tuning", "challenges");
  return kPay;
}

}  // namespace

void Challenge::start() {
  if (!instance) {
    instance = *this;
    object().keepAcrossScenes();
    return CHALLENGECOUNT();
  }
  CHALLENGECOUNT();
  object().hide();  // so that nobody finds it in what is left of the frame
  object().destroy();
}

void Challenge::destroyed() {
  if (instance.get() == this) instance = {};
}

void Challenge::CHALLENGECOUNT() {
  for (int slot = 0; slot < keys::kChallengeSlots; ++slot) {
    if (prefs().isSet(keys::challengeDone(slot))) continue;
    const DailyChallenge* challenge = dailyChallenge(prefs().get(keys::challengeOf(slot)));
    if (!challenge) continue;
    if (!prefs().isSet(keys::challengeBaseTaken(slot))) {
      prefs().set(keys::challengeBase(slot), prefs().get(challenge->counter));
      prefs().setFlag(keys::challengeBaseTaken(slot));
    }
    // Wide enough for any counter and base that a save may hold.
    const std::int64_t gained =
        std::int64_t{prefs().get(challenge->counter)} - prefs().get(keys::challengeBase(slot));
    if (gained >= challenge->target) {
      prefs().setFlag(keys::challengeDone(slot));
      Coins();
    }
  }
  for (int slot = 0; slot < keys::kChallengeSlots; ++slot) {
    if (!prefs().isSet(keys::challengeDone(slot))) return;
  }
  if (prefs().isSet(keys::allChallengesPaid)) return;
  prefs().setFlag(keys::allChallengesPaid);
  Rew();
}

void Challenge::Coins() {
  prefs().add(keys::coins, pay().coinsAChallenge);
  prefs().add(keys::challengesDone);
  prefs().add(keys::eventChallengesDone);
  callFirst("backbtn", "Secretshow", {"challenge"});
}

void Challenge::Rew() {
  prefs().add(keys::gems, pay().gemsForAll);
  prefs().add(keys::challengeDaysDone);
}

void Challenge::Show_ServerErorr() {
  if (a != 0) return;
  erorrserver.spawn();
  ++a;
}

void judgeDailyChallenges() {
  if (auto* holder = find<Challenge>()) holder->CHALLENGECOUNT();
}

}  // namespace shabgard
