#include <sqlite3.h>

#include <climits>
#include <cmath>

#include "platform/store/preferences.h"
#include "sturdiness/wander.h"

namespace shabgard {
namespace {

enum class Kind { Int, Float, Text };

struct StoredKey {
  std::string name;
  Kind kind;
};

/// The keys of a save and the kinds of their values.
std::vector<StoredKey> keysIn(const std::string& save) {
  std::vector<StoredKey> keys;
  sqlite3* database = nullptr;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, "SELECT key, typeof(value) FROM preferences", -1, &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      keys.push_back({reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                      kind == "integer" ? Kind::Int : kind == "real" ? Kind::Float : Kind::Text});
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(database);
  return keys;
}

/// A way of spoiling a value: what each kind of key is given in its place.
struct Filling {
  const char* name;
  void (*spoil)(Preferences& store, const StoredKey& key);
};

const Filling kFillings[] = {
    {"each of the wrong kind",
     [](Preferences& store, const StoredKey& key) {
       if (key.kind == Kind::Text) return store.set(IntKey(key.name), 7);
       store.set(StringKey(key.name), key.kind == Kind::Int ? "x" : "");
     }},
    {"each far below its range",
     [](Preferences& store, const StoredKey& key) {
       if (key.kind == Kind::Int) return store.set(IntKey(key.name), INT_MIN);
       if (key.kind == Kind::Float) return store.set(FloatKey(key.name), -INFINITY);
       store.set(StringKey(key.name), "-1");
     }},
    {"each far above its range",
     [](Preferences& store, const StoredKey& key) {
       if (key.kind == Kind::Int) return store.set(IntKey(key.name), INT_MAX);
       if (key.kind == Kind::Float) return store.set(FloatKey(key.name), NAN);
       store.set(StringKey(key.name), std::string(5000, 'z'));
     }},
};

/// Every shipped scene opened on a save in which each key that play writes holds something it should not.
class WrongStore : public WanderTest, public testing::WithParamInterface<int> {
 protected:
  TemporaryFolder folder;
  std::string save = folder.file("save.db");
};

TEST_P(WrongStore, NoSceneCrashesTrapsOrOverspends) {
  // The keys that play writes, from a first careless walk.
  restart(save);
  const std::vector<std::string> scenes = shippedScenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) wander(scenes[i], 15, 100 + i);
  ASSERT_TRUE(prefs().flush());
  const std::vector<StoredKey> keys = keysIn(save);
  ASSERT_GT(keys.size(), 50u);

  const Filling& filling = kFillings[GetParam()];
  SCOPED_TRACE(filling.name);
  for (const StoredKey& key : keys) filling.spoil(prefs(), key);
  // The purses start at zero whatever the filling, so that any debt is the game's own.
  for (const char* purse : {"coin_yb", "gem_yb", "gooy_yb", "skill", "coin", "gem", "event4_yb"}) {
    prefs().set(IntKey(purse), 0);
  }
  ASSERT_TRUE(prefs().flush());

  for (std::size_t i = 0; i < scenes.size() && !HasFatalFailure(); ++i) {
    restart(save);
    wander(scenes[i], 15, 200 + i);
  }
}

INSTANTIATE_TEST_SUITE_P(Fillings, WrongStore, testing::Range(0, static_cast<int>(std::size(kFillings))));

}  // namespace
}  // namespace shabgard
