#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <map>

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
  constexpr const char* kQuery = "SELECT key, typeof(value) FROM preferences";
  std::vector<StoredKey> keys;
  sqlite3* database = nullptr;
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, kQuery, -1, &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      const Kind as = kind == "integer" ? Kind::Int : kind == "real" ? Kind::Float : Kind::Text;
      keys.push_back({reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)), as});
    }
  }
  sqlite3_finalize(rows);
  sqlite3_close(database);
  return keys;
}

/// A way of spoiling a value: what each kind of key is given in its place.
struct Filling {
  const char* name;
  void (*spoil)(const StoredKey& key);
};

const Filling kFillings[] = {
    {"each of the wrong kind",
     [](const StoredKey& key) {
       if (key.kind == Kind::Text) return prefs().set(IntKey(key.name), 7);
       prefs().set(StringKey(key.name), key.kind == Kind::Int ? "x" : "");
     }},
    {"each far below its range",
     [](const StoredKey& key) {
       if (key.kind == Kind::Int) return prefs().set(IntKey(key.name), INT_MIN);
       if (key.kind == Kind::Float) return prefs().set(FloatKey(key.name), -INFINITY);
       prefs().set(StringKey(key.name), "-1");
     }},
    {"each far above its range",
     [](const StoredKey& key) {
       if (key.kind == Kind::Int) return prefs().set(IntKey(key.name), INT_MAX);
       if (key.kind == Kind::Float) return prefs().set(FloatKey(key.name), NAN);
       prefs().set(StringKey(key.name), std::string(5000, 'z'));
     }},
};

/// Every shipped scene opened on a save in which each key that play writes holds something it should not:
/// the game is started on that save, and each scene is entered with the whole save spoilt afresh, the keys
/// that the walks before it wrote among them.
class WrongStore : public WanderTest, public testing::WithParamInterface<int> {
 protected:
  /// Adds the keys of the save that are new, with the kinds that play gave them.
  void learnKeys() {
    ASSERT_TRUE(prefs().flush());
    for (StoredKey& key : keysIn(save)) keys.try_emplace(key.name, std::move(key));
  }
  void spoil() {
    for (const auto& [name, key] : keys) kFillings[GetParam()].spoil(key);
    // The purses start at zero whatever the filling, so that any debt is the game's own.
    for (const IntKey& purse : kPurses) prefs().set(purse, 0);
  }

  TemporaryFolder folder;
  std::string save = folder.file("save.db");
  std::map<std::string, StoredKey> keys;
};

TEST_P(WrongStore, NoSceneCrashesTrapsOrOverspends) {
  SCOPED_TRACE(kFillings[GetParam()].name);
  // First the keys that the scenes write as they open.
  restart(save);
  const std::vector<std::string> scenes = shippedScenes();
  for (const std::string& scene : scenes) play("scene " + scene + "\nwait 0.2");
  learnKeys();
  ASSERT_GT(keys.size(), 50u);

  spoil();
  ASSERT_TRUE(prefs().flush());
  restart(save);
  const int actions = walkLength(4, 30);
  for (std::size_t i = 0; i < scenes.size() && !HasFatalFailure(); ++i) {
    spoil();
    wander(scenes[i], actions, 100 * GetParam() + i + 1);
    learnKeys();
  }
}

INSTANTIATE_TEST_SUITE_P(Fillings, WrongStore, testing::Range(0, static_cast<int>(std::size(kFillings))));

}  // namespace
}  // namespace shabgard
