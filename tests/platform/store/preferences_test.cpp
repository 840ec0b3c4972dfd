/*
 * Runs the preference store against a real SQLite file in a temporary folder, writing through one
 * Preferences and reading back through a later one or through plain SQLite. The fixture's helpers
 * go around the store: change() alters the save from outside and stored() shows what has reached
 * the disk. Inner blocks matter, since they end one store before the next opens the same path; a
 * second store beside a live one is refused the save.
 */
#include "platform/store/preferences.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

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

  /// Runs SQL on the save as a program other than the game would.
  void change(const std::string& sql) const {
    sqlite3* database = nullptr;
    // A failed ASSERT returns from this helper only, so the calling test still goes on.
    ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
  }
  /// What the file holds under the key, read past the game.
  std::string stored(const std::string& key) const {
    sqlite3* database = nullptr;
    sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT value FROM preferences WHERE key = ?", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string value = "none";
    // A missing file, table or row all end in "none", because the step then yields no row.
    if (sqlite3_step(row) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    sqlite3_finalize(row);
    sqlite3_close(database);
    return value;
  }
};

TEST_F(Store, KeepsValuesAndTheirKindsAcrossRuns) {
  static_assert(kGoods.name() == "goods1_-20");
  {
    Preferences store(save);
    // Five more than INT_MAX - 1 would overflow an int, so the sum is expected to stop at INT_MAX.
    store.set(kPurse, INT_MAX - 1);
    store.add(kPurse, 5);
    store.set(kWords, " 12 ");
    store.set(IntKey("changes"), 3);
    store.set(kGoods, 1);
    store.endFrame();
    // The same name now takes a float in place of the int 3. After the reopening only the float
    // key finds it, and the int key reads 0 rather than a converted 2.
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
  // The infinity counts as no value, so the sum starts from 0 and gives 2.
  EXPECT_EQ(store.add(FloatKey("rise"), 2), 2);
}

TEST_F(Store, HoldsWholeFramesWhenKilledAtAnyInstant) {
  int purchases = 0;
  // Eight rounds always run. More follow, up to 500, only while no purchase has yet reached the
  // disk, so a slow machine does not fail the last check.
  for (int round = 0; round < 8 || (purchases == 0 && round < 500); ++round) {
    const pid_t game = fork();
    if (game == 0) {
      // The child's loop has no end of its own; it must never return into the test runner, and
      // only the kill stops it.
      for (Preferences store(save);; store.endFrame()) {
        store.add(kPurse, -1);
        store.add(kGoods, 1);
      }
    }
    // The wait grows from 3 ms in round 0 to 24 ms in round 7, so the kills land at different
    // points of the child's work.
    usleep(3000 * (round + 1));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const Preferences store(save);
    // Both keys change within one frame, so they must always cancel out; a half-written frame
    // would leave, say, 5 goods against a purse of -6.
    EXPECT_EQ(store.get(kGoods), -store.get(kPurse));
    EXPECT_GE(store.get(kGoods), purchases);
    purchases = store.get(kGoods);
  }
  EXPECT_GT(purchases, 0);
}

TEST_F(Store, SetsAnUnreadableSaveAsideAndStartsAfresh) {
  // The second pass finds the first name already taken and must move on to the next number instead
  // of overwriting the earlier file.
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
  // Only the soft limit drops to 100,000 bytes. The hard one stays as it was, so that the limit
  // can be raised again below.
  const rlimit full{100'000, roomy.rlim_max};
  // Unless ignored, this signal would end the process at the first write past the limit; now the
  // write merely returns an error.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.set(kPurse, 2);
  // This text alone exceeds the limit. The purse goes out in the same flush, so its old value 1
  // must survive with the rest of the earlier save.
  store.set(kWords, std::string(500'000, 'x'));
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(stored("purse"), "1");
  EXPECT_EQ(store.takeTrouble(), SaveTrouble::DiskFull);

  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(stored("purse"), "2");
  EXPECT_EQ(store.takeTrouble(), SaveTrouble::None);  // told once
}

TEST_F(Store, ASaveThatWouldLoseWritesIsSetAsideAndBegunAgainWithWhatIsInMemory) {
  // Each of these leaves a database that SQLite still opens. The triggers drop inserted rows, the
  // next three change the schema, and the last keeps both column names but refuses numbers from 6
  // up: the stored purse of 5 passes its check, while the 7 written later does not.
  const char* spoilers[] = {
      "CREATE TRIGGER lose AFTER INSERT ON preferences BEGIN DELETE FROM preferences WHERE key = new.key; "
      "END",
      "CREATE TRIGGER keep BEFORE INSERT ON preferences BEGIN SELECT RAISE(IGNORE); END",
      "CREATE VIEW extra AS SELECT 1",
      "CREATE TABLE other (x)",
      "ALTER TABLE preferences ADD COLUMN extra",
      "DROP TABLE preferences; CREATE TABLE preferences (key TEXT PRIMARY KEY, value CHECK (typeof(value) = "
      "'text' OR value < 6)) WITHOUT ROWID; INSERT INTO preferences VALUES ('purse', 5), ('words', 'kept')",
  };
  for (const char* spoiler : spoilers) {
    // Clears what the previous spoiler left, so that the set-aside file is numbered 1 again.
    std::filesystem::remove_all(save + ".unreadable1");
    std::filesystem::remove(save);
    {
      Preferences store(save);
      store.set(kPurse, 5);
      store.set(kWords, "kept");
    }
    change(spoiler);
    {
      Preferences store(save);
      store.set(kPurse, 7);
      EXPECT_TRUE(store.flush()) << spoiler;
      EXPECT_EQ(store.takeTrouble(), SaveTrouble::SetAside) << spoiler;
    }
    EXPECT_TRUE(std::filesystem::exists(save + ".unreadable1")) << spoiler;
    Preferences store(save);
    EXPECT_EQ(store.get(kPurse), 7) << spoiler;
    // The second run never set this key, so its value must have been carried over from the spoilt
    // save.
    EXPECT_EQ(store.get(kWords), "kept") << spoiler;
    EXPECT_EQ(store.takeTrouble(), SaveTrouble::None) << spoiler;
  }
}

TEST_F(Store, ASaveThatNoLongerTakesWritesIsSetAsideAndTheNextWriteLands) {
  Preferences store(save);
  store.set(kWords, "kept");
  ASSERT_TRUE(store.flush());
  // The store already has the save open, so a check made at opening cannot catch this trigger; the
  // flush has to notice it.
  change(
      "CREATE TRIGGER lose AFTER INSERT ON preferences BEGIN DELETE FROM preferences WHERE key = new.key; "
      "END");
  store.set(kPurse, 7);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.takeTrouble(), SaveTrouble::SetAside);
  EXPECT_EQ(stored("purse"), "7");
  EXPECT_EQ(stored("words"), "kept");
}

TEST_F(Store, ASaveWhoseHeaderForbidsWritingIsSetAside) {
  Preferences(save).set(kPurse, 5);
  // Byte 18 of an SQLite header is the write version, and SQLite treats a file with a value above
  // 2 as read-only. Opening for both in and out keeps the rest of the file.
  std::fstream(save, std::ios::in | std::ios::out | std::ios::binary).seekp(18).put(3);
  {
    Preferences store(save);
    store.set(kPurse, 7);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.takeTrouble(), SaveTrouble::SetAside);
  }
  EXPECT_TRUE(std::filesystem::exists(save + ".unreadable1"));
  EXPECT_EQ(Preferences(save).get(kPurse), 7);
}

TEST_F(Store, AWriteThatReportsSuccessToASpoiltSaveIsThereWhenTheGameComesBack) {
  std::mt19937 bytes(23);
  int stored = 0;
  for (int spoilt = 0; spoilt < 30; ++spoilt) {
    std::filesystem::remove_all(folder.file(""));
    std::filesystem::create_directories(folder.file(""));
    {
      Preferences store(save);
      for (int key = 0; key < 200; ++key) store.set(IntKey("key", key), key);
    }
    {
      std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
      const auto size = static_cast<int>(std::filesystem::file_size(save));
      for (int flip = 0; flip < 6; ++flip) {
        // Offsets start at 16 to spare the signature that opens every SQLite file; the damage then
        // falls on the rest of the header and the pages.
        file.seekp(std::uniform_int_distribution(16, size - 1)(bytes)).put(static_cast<char>(bytes()));
      }
    }
    bool saved;
    {
      Preferences store(save);
      store.set(kPurse, 100 + spoilt);
      saved = store.flush();
    }
    if (saved) {
      EXPECT_EQ(Preferences(save).get(kPurse), 100 + spoilt) << "spoilt save " << spoilt;
    }
    stored += saved;
  }
  // Requires a successful flush in all 30 rounds, so the condition above cannot hide a store that
  // simply reports failure.
  EXPECT_EQ(stored, 30);
}

TEST_F(Store, ASecondCopyOfTheGameDoesNotOpenTheSave) {
  Preferences first(save);
  first.set(kPurse, 5);
  ASSERT_TRUE(first.flush());
  {
    Preferences second(save);
    EXPECT_EQ(second.takeTrouble(), SaveTrouble::AlreadyOpen);
    // The refused store starts empty instead of showing the first one's 5, and its 99 must not
    // reach the file even when it is destroyed.
    EXPECT_EQ(second.get(kPurse), 0);
    second.set(kPurse, 99);
    EXPECT_FALSE(second.flush());
  }
  EXPECT_EQ(stored("purse"), "5");
  first.set(kPurse, 6);
  EXPECT_TRUE(first.flush());
  EXPECT_EQ(stored("purse"), "6");
}

TEST_F(Store, AWholeNumberOutOfRangeReadsAsSpoilt) {
  Preferences(save).set(kPurse, 1);
  change(
      "INSERT OR REPLACE INTO preferences VALUES ('coin_yb', 2147483648), ('gem_yb', -2147483649), "
      "('purse', 2147483647)");
  // The first two values lie one step outside the range of a 32-bit int and read as absent, not
  // wrapped or clamped; INT_MAX itself still fits.
  const Preferences store(save);
  EXPECT_EQ(store.get(IntKey("coin_yb")), 0);
  EXPECT_FALSE(store.has(IntKey("gem_yb")));
  EXPECT_EQ(store.get(kPurse), INT_MAX);
}

}  // namespace
}  // namespace shabgard
