/*
 * Calls the coin grants, a social link and a two-purse payment, and judges them by what they leave
 * in the shared preferences. The grants draw varying amounts, so their tests compare whole sets of
 * payments. The other tests read exact balances.
 */
#include <set>

#include "keys/progression.h"
#include "keys/rewards.h"
#include "platform/store/preferences.h"
#include "rewards/purses/coin_manager.h"
#include "rewards/purses/spending.h"
#include "support/game_test.h"

namespace shabgard {

namespace {

using PursesTest = EmptySceneTest;

/// Every amount that a grant pays into a purse, over many calls.
std::set<int> amountsOf(void (CoinManager::*grant)(), const IntKey& purse = keys::coins) {
  // A call that leaves the purse alone adds 0 to the set, so a 0 in an expectation means that some
  // calls pay nothing there.
  std::set<int> amounts;
  for (int call = 0; call < 300; ++call) {
    const int before = prefs().get(purse);
    (find<CoinManager>()->*grant)();
    amounts.insert(prefs().get(purse) - before);
  }
  return amounts;
}

TEST_F(PursesTest, GrantsPayTheirAmountsWithNoTextsOrFeedbackAssigned) {
  place("{CoinManager: {}}");
  EXPECT_EQ(amountsOf(&CoinManager::ADDCoin), (std::set{1, 2, 3, 4, 5, 6, 8, 10}));
  EXPECT_EQ(amountsOf(&CoinManager::ADDCoinSurv), (std::set{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(amountsOf(&CoinManager::ADDCoinSurv, keys::orbs), (std::set{1, 2, 3}));
  EXPECT_EQ(amountsOf(&CoinManager::ADDCoinMagicStone), (std::set{0, 3}));
  EXPECT_EQ(amountsOf(&CoinManager::ADDCoinMs), (std::set{0, 2}));
  EXPECT_EQ(amountsOf(&CoinManager::ADDHealMS), (std::set{0}));
  prefs().setFlag(keys::stoneEquipped(19));
  // With this flag the same grant pays 8 more: 1 to 7 becomes 9 to 15.
  EXPECT_EQ(amountsOf(&CoinManager::ADDCoinSurv), (std::set{9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(PursesTest, ASocialLinkPaysOnce) {
  place("{CoinManager: {}, link: {namelink: t}}");
  play("call link.linked\ncall link.linked");
  EXPECT_EQ(prefs().get(keys::coins), 15);
  EXPECT_EQ(prefs().get(keys::telegramLink), 2);
}

TEST_F(PursesTest, APriceInTwoPursesIsTakenWholeOrNotAtAll) {
  prefs().set(keys::coins, 100);
  prefs().set(keys::orbs, 4);
  // The coins alone would do, but 4 orbs do not cover 5, so the 100 coins must stay too.
  EXPECT_FALSE(spend({{keys::coins, 100}, {keys::orbs, 5}}));
  EXPECT_EQ(prefs().get(keys::coins), 100);
  EXPECT_TRUE(spend({{keys::coins, 100}, {keys::orbs, 4}}));
  EXPECT_EQ(prefs().get(keys::coins), 0);
  EXPECT_EQ(prefs().get(keys::orbs), 0);
}

}  // namespace

}  // namespace shabgard
