#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "drive/driver.h"
#include "keys/rewards.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "rewards/achievements/quest_tracker.h"
#include "sturdiness/wander.h"

namespace shabgard {
namespace {

/// A chest of the shop, and the purse that pays for it.
struct Sale {
  char word;  ///< What the test tells a game to buy it.
  const char* button;
  const char* chest;
  IntKey purse;
  int price;
  int start;  ///< What the purse holds at first: enough for every slot.
};

constexpr int kSlots = 25;
const Sale kSales[] = {
    {'c', "Chest1/BuyWithCoins", "chest1", keys::coins, 500, 500 * kSlots},
    {'g', "Chest2/BuyWithGems", "chest2", keys::gems, 39, 39 * kSlots},
};
/// How long a game may take to start and reach the shop, or to buy the next chest, under the sanitizers
/// on a busy machine.
constexpr int kPatientMilliseconds = 120'000;
/// What a game tells the test through its pipe.
constexpr char kReady = 'r', kBought = 'b', kEmptied = 'e';

/// The chest's slots that purchases have given.
int slotsOwned(const Preferences& store, const Sale& sale) {
  int owned = 0;
  for (int slot = 0; slot < kSlots; ++slot) owned += store.isSet(keys::chestSlot(sale.chest, slot, "t"));
  return owned;
}

Driver startOn(const std::string& save, std::ostream& ignored) {
  EngineOptions options = driverOptions();
  options.savePath = save;
  return Driver(options, 60, ignored);
}

/// Runs a game for the first time on the save, and fills its purses.
[[noreturn]] void firstRun(const std::string& save) {
  std::ostringstream ignored;
  Driver game = startOn(save, ignored);
  for (const Sale& sale : kSales) prefs().set(sale.purse, sale.start);
  game.frames(1);
  _exit(prefs().flush() ? 0 : 1);
}

/// The pipes between the test and a game: the game tells of each purchase, and waits to be told to make it.
struct Pipes {
  int tell[2], go[2];
};

/// Goes to the chest shop as a player does, then buys the chest that it is told to each time, until it is
/// killed or that chest is empty.
[[noreturn]] void buyUntilKilled(const std::string& save, const Pipes& pipes) {
  close(pipes.tell[0]);
  close(pipes.go[1]);
  std::ostringstream ignored;
  Driver game = startOn(save, ignored);
  const auto tell = [&](char what) {
    if (write(pipes.tell[1], &what, 1) != 1) _exit(3);
  };
  try {
    game.execute("scene menu");
    game.execute("wait 0.5");
    // From the game's second start on, an offer greets the player, who closes it.
    try {
      game.execute("tap Promotion/Close");
    } catch (const std::exception&) {
    }
    for (const char* line : {"tap Home/Dock/OpenShop", "tap OpenChests", "wait 0.3"}) game.execute(line);
    tell(kReady);
    for (char word; read(pipes.go[0], &word, 1) == 1;) {
      const Sale& sale = *std::ranges::find(kSales, word, &Sale::word);
      game.execute(std::string("tap ") + sale.button);
      game.execute("wait 0.05");
      if (prefs().get(keys::chestOpens(sale.chest)) == kSlots) {
        tell(prefs().flush() ? kEmptied : 0);
        break;
      }
      game.execute("tap Reward/Take");
      game.execute("wait 0.3");
      tell(kBought);
    }
    _exit(0);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    _exit(2);
  }
}

/// Waits for the next word from a game; 0 when it ended or kept silent too long.
char heard(int pipe) {
  pollfd waiting{.fd = pipe, .events = POLLIN};
  char what = 0;
  if (poll(&waiting, 1, kPatientMilliseconds) != 1 || read(pipe, &what, 1) != 1) return 0;
  return what;
}

using Clock = std::chrono::steady_clock;

/// The game, killed at seeded instants of its purchases, comes back each time with every payment matched by
/// its reward and no purchase lost. The test's process has no threads when it forks the games.
TEST(KilledPurchase, NoPaymentLandsWithoutItsReward) {
  TemporaryFolder folder;
  const std::string save = folder.file("save.db");
  // A game that ended early is noticed by the word that it no longer reads.
  signal(SIGPIPE, SIG_IGN);
  const pid_t first = fork();
  if (first == 0) firstRun(save);
  int status = 1;
  waitpid(first, &status, 0);
  ASSERT_EQ(status, 0);

  Random random(7);
  int bought = 0;
  bool emptied = false;
  Clock::duration purchase{};  ///< How long one purchase takes, from the word to the next one.
  const int rounds = walkLength(6, 40);
  for (int round = 0; round < rounds && !emptied && !testing::Test::HasFailure(); ++round) {
    SCOPED_TRACE("in game " + std::to_string(round + 1));
    Pipes pipes;
    ASSERT_EQ(pipe(pipes.tell), 0);
    ASSERT_EQ(pipe(pipes.go), 0);
    const pid_t game = fork();
    if (game == 0) buyUntilKilled(save, pipes);
    close(pipes.tell[1]);
    close(pipes.go[0]);
    const auto go = [&] {
      return write(pipes.go[1], &kSales[random.between(0, static_cast<int>(std::size(kSales)))].word, 1) == 1;
    };

    // One to three whole purchases, then a kill at some instant of the next, its frame and save among them.
    const bool ready = heard(pipes.tell[0]) == kReady;
    EXPECT_TRUE(ready) << "the game did not reach the shop";
    for (int purchases = random.between(1, 4);
         ready && purchases > 0 && !emptied && !testing::Test::HasFailure(); --purchases) {
      const Clock::time_point asked = Clock::now();
      const char word = go() ? heard(pipes.tell[0]) : 0;
      purchase = Clock::now() - asked;
      emptied = word == kEmptied;
      EXPECT_TRUE(word == kBought || emptied) << "the game failed to buy";
    }
    if (ready && !emptied && go()) {
      const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(purchase).count();
      usleep(random.between(0, static_cast<int>(micros)));
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(pipes.tell[0]);
    close(pipes.go[1]);

    const Preferences store(save);
    int opens = 0;
    for (const Sale& sale : kSales) {
      SCOPED_TRACE(sale.chest);
      const int opened = store.get(keys::chestOpens(sale.chest));
      // The achievements for opening chests pay coins.
      const int earned = sale.purse.name() == keys::coins.name()
                             ? kCoinsPerAchievement * store.get(keys::achievementsReached)
                             : 0;
      EXPECT_GE(store.get(sale.purse), 0);
      EXPECT_EQ(store.get(sale.purse) + sale.price * opened, sale.start + earned);
      EXPECT_EQ(slotsOwned(store, sale), opened);
      opens += opened;
    }
    EXPECT_EQ(store.get(keys::chestsOpened), opens);
    EXPECT_GE(opens, bought);
    bought = opens;
  }
  EXPECT_GT(bought, 0);
}

}  // namespace
}  // namespace shabgard
