/*
 * Pays coins, orbs and skill points into the stored purses, while update copies the stored totals
 * to the texts, so a grant doesn't write a number itself. Coins go through payCoins, whatever the
 * reward. Skill points pass a lock, timer, that the coroutine LateCall holds for three seconds and
 * then opens or hands to the next point in owed.
 */
#include "rewards/purses/coin_manager.h"

#include <utility>

#include "keys/stones.h"
#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/clock/random.h"
#include "platform/scene/lookup.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {

namespace {

constexpr int kCoinDrops[] = {10, 8, 5, 2, 1, 3, 6, 4};
constexpr int kSurvivalCoinDrops[] = {7, 6, 5, 2, 1, 3, 4};
constexpr int kOrbDrops[] = {3, 1, 1, 2, 1};
constexpr int kCoinStoneBonus = 8;
constexpr int kFriendshipReward = 100;
constexpr int kLinkReward = 15;
constexpr float kSkillLockSeconds = 3;

/// A grant that pays `coins` once in so many `calls`.
struct Luck {
  int calls;
  int coins;

  // A miss is 0 coins, so callers pass the result straight to payCoins, which then adds nothing
  // but still refreshes coin.
  int draw() const { return oneIn(calls) ? coins : 0; }
};
constexpr Luck kRareLuck{.calls = 7, .coins = 3};
constexpr Luck kCommonLuck{.calls = 3, .coins = 2};

void showPurse(const Ref<Text>& text, const IntKey& purse) {
  if (text) text->setText(prefs().get(purse));
}

}  // namespace

void CoinManager::update() {
  showPurse(textcoin, keys::coins);
  showPurse(text2, keys::skillPoints);
  showPurse(textgem, keys::gems);
  showPurse(textgooy, keys::orbs);
}

void CoinManager::payCoins(int amount) { coin = prefs().add(keys::coins, amount); }

void CoinManager::dropCoins(int amount) {
  textcoin->setEnabled(true);
  payCoins(amount);
  coinobj->show();
}

void CoinManager::ADDCoin() { dropCoins(randomPick(kCoinDrops)); }

void CoinManager::ADDCoinSurv() {
  // With the stone worn the pick of 1 to 7 coins becomes 9 to 15.
  const int bonus = wears(Stone::Treasure) ? kCoinStoneBonus : 0;
  dropCoins(bonus + randomPick(kSurvivalCoinDrops));
  gooy = prefs().add(keys::orbs, randomPick(kOrbDrops));
  gooyobj->show();
}

void CoinManager::ADDSkill() {
  // Points asked for during the lock are counted, not lost: of three calls in one frame the first
  // pays at once, the others after 3 and 6 seconds.
  if (timer != 0) {
    ++owed;
    return;
  }
  paySkillPoint();
}

void CoinManager::paySkillPoint() {
  skill = prefs().add(keys::skillPoints);
  skillobj->show();
  timer = 1;
  LateCall();
}

Routine CoinManager::LateCall() {
  co_await wait(kSkillLockSeconds);
  // Opened before owed is tested, so that with nothing owed the next ADDSkill pays at once.
  // Otherwise paySkillPoint closes it again and starts another wait.
  timer = 0;
  if (owed == 0) co_return;
  --owed;
  paySkillPoint();
}

void CoinManager::destroyed() {
  // The exchange empties owed as it pays, so a second run would add nothing.
  if (owed > 0) skill = prefs().add(keys::skillPoints, std::exchange(owed, 0));
}

void CoinManager::ADDCoinBigchlng() { payCoins(kFriendshipReward); }

void CoinManager::ADDCoincontactus() { payCoins(kLinkReward); }

void CoinManager::ADDCoinMagicStone() { payCoins(kRareLuck.draw()); }

void CoinManager::ADDCoinMohit() {
  textcoin->setEnabled(true);
  payCoins(1);
  callFirst("materialshower", "tellOf", {keys::kCloth.letter});
}

void CoinManager::ADDCoinMs() {
  ADDHealMS();
  payCoins(kCommonLuck.draw());
}

void CoinManager::ADDHealMS() {
  coin = prefs().get(keys::coins);
  textgem->setEnabled(false);
  textcoin->setEnabled(true);
}

}  // namespace shabgard
