#include "platform/store/preferences.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "support/game_test.h"

namespace shabgard {
namespace {

constexpr IntKey kPurse{"purse"};
constexpr IntKey kGoods{"goods", 1, "_", -20};
constexpr StringKey kWords{"words"};

class Store : public testing::Test {
 protected:
  TemporaryFolder folder;
  std::string save = folder.file("save.db");
};

TEST_F(Store, KeepsValuesAndTheirKindsAcrossRuns) {
  static_assert(kGoods.name() == "goods1_-20");
  {
    Preferences store(save);
    store.set(kPurse, INT_MAX - 1);
    store.add(kPurse, 5);
    store.set(kWords, " 12 ");
    store.set(IntKey("changes"), 3);
    store.set(kGoods, 1);
    store.endFrame();
    store.set(FloatKey("changes"), 2);
    store.erase(kGoods);
  }
  const Preferences store(save);
  EXPECT_EQ(store.get(kPurse), INT_MAX);
  EXPECT_EQ(store.get(kWords), " 12 ");
  EXPECT_EQ(store.get(FloatKey("changes")), 2);
  EXPECT_EQ(store.get(IntKey("changes")), 0);
  EXPECT_FALSE(store.has(kGoods));
}

TEST_F(Store, ReadsANumberThatIsNotFiniteAsNone) {
  {
    Preferences store(save);
    store.set(FloatKey("fall"), -INFINITY);
    store.set(FloatKey("rise"), INFINITY);
    EXPECT_EQ(store.get(FloatKey("rise")), 0);
  }
  Preferences store(save);
  EXPECT_EQ(store.get(FloatKey("fall")), 0);
  EXPECT_EQ(store.add(FloatKey("rise"), 2), 2);
}

TEST_F(Store, HoldsWholeFramesWhenKilledAtAnyInstant) {
  int purchases = 0;
  for (int round = 0; round < 8 || (purchases == 0 && round < 500); ++round) {
    const pid_t game = fork();
    if (game == 0) {
      for (Preferences store(save);; store.endFrame()) {
        store.add(kPurse, -1);
        store.add(kGoods, 1);
      }
    }
    usleep(3000 * (round + 1));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const Preferences store(save);
    EXPECT_EQ(store.get(kGoods), -store.get(kPurse));
    EXPECT_GE(store.get(kGoods), purchases);
    purchases = store.get(kGoods);
  }
  EXPECT_GT(purchases, 0);
}

TEST_F(Store, SetsAnUnreadableSaveAsideAndStartsAfresh) {
  for (const char* aside : {".unreadable1", ".unreadable2"}) {
    std::ofstream(save) << std::string(5000, 'x');
    Preferences(save).set(kPurse, 7);
    EXPECT_EQ(std::filesystem::file_size(save + aside), 5000u);
    EXPECT_EQ(Preferences(save).get(kPurse), 7);
  }
}

TEST_F(Store, ReportsAFailedWriteKeepsTheEarlierSaveAndTriesAgain) {
  Preferences store(save);
  store.set(kPurse, 1);
  ASSERT_TRUE(store.flush());

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{100'000, roomy.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.set(kPurse, 2);
  store.set(kWords, std::string(500'000, 'x'));
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(Preferences(save).get(kPurse), 1);

  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(Preferences(save).get(kPurse), 2);
}

}  // namespace
}  // namespace shabgard
