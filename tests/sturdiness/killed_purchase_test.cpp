#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "drive/driver.h"
#include "platform/store/preferences.h"
#include "support/game_test.h"

namespace shabgard {
namespace {

constexpr IntKey kCoins{"coin_yb"}, kBought{"chest1_item"}, kOpened{"chestopen"};
constexpr int kPrice = 500, kSlots = 25;

/// The chest slots that a purchase has given.
int slotsOwned(const Preferences& store) {
  int owned = 0;
  for (int slot = 0; slot < kSlots; ++slot) owned += !store.get(StringKey{"chest1_item" + std::to_string(slot)}).empty();
  return owned;
}

EngineOptions onSave(const std::string& save) {
  EngineOptions options = driverOptions();
  options.savePath = save;
  return options;
}

/// Runs a game for the first time on the save, and gives it the coins for every chest.
[[noreturn]] void firstRun(const std::string& save) {
  std::ostringstream ignored;
  Driver game(onSave(save), 60, ignored);
  game.execute("pref int coin_yb " + std::to_string(kPrice * kSlots));
  game.frames(1);
  _exit(prefs().flush() ? 0 : 1);
}

/// Buys the first chest in the shop over and over, on the save, until it is killed.
[[noreturn]] void buyUntilKilled(const std::string& save) {
  std::ostringstream ignored;
  Driver game(onSave(save), 60, ignored);
  const auto attempt = [&](const char* line) {
    try {
      game.execute(line);
    } catch (const std::exception&) {
    }
  };
  for (const char* line : {"scene menu", "wait 0.5", "tap Home/Dock/OpenShop", "tap OpenChests", "wait 0.3"}) {
    attempt(line);
  }
  for (;;) {
    for (const char* line : {"tap Chest1/BuyWithCoins", "wait 0.05", "tap Reward/Take", "wait 0.3"}) attempt(line);
  }
}

/// The game, killed at any instant of its purchases, comes back with every payment matched by its reward.
TEST(KilledPurchase, NoPaymentLandsWithoutItsReward) {
  TemporaryFolder folder;
  const std::string save = folder.file("save.db");
  // The games run in child processes, which are forked before this one has any threads.
  if (const pid_t game = fork(); game == 0) {
    firstRun(save);
  } else {
    int status = 1;
    waitpid(game, &status, 0);
    ASSERT_EQ(status, 0);
  }
  int bought = 0;
  useconds_t startup = 100'000;
  for (int round = 0; round < 16 || (bought == 0 && round < 60); ++round) {
    const pid_t game = fork();
    if (game == 0) buyUntilKilled(save);
    // After the start, which takes longer under the sanitizers, at a new instant of the buying each time.
    if (bought == 0) startup += 100'000;
    usleep(startup + 23'000 * (round % 16));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const Preferences store(save);
    SCOPED_TRACE("after kill " + std::to_string(round));
    EXPECT_EQ(store.get(kCoins) + kPrice * store.get(kBought), kPrice * kSlots);
    EXPECT_EQ(store.get(kOpened), store.get(kBought));
    EXPECT_EQ(slotsOwned(store), store.get(kBought));
    EXPECT_GE(store.get(kBought), bought);
    bought = store.get(kBought);
  }
  EXPECT_GT(bought, 0);
}

}  // namespace
}  // namespace shabgard
