// Every counter that a daily challenge, an achievement or a camp building waits for must rise when some
// enemy that the game really places falls; otherwise that goal can never be reached. The enemies are
// gathered from the shipped scenes and from the templates that those scenes spawn later (waves, bouts),
// each is killed as it is placed, and the counters that rose are compared with the ones that are needed.
// The bomb carriers' counter, `endeadexplocount`, is among the checked ones: a bomber's death raises it, not
// the blast of one.

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/files.h"
#include "platform/core/list.h"
#include "platform/core/strings.h"
#include "platform/scene/loading/blueprint.h"
#include "platform/scene/lookup.h"
#include "platform/scene/registration.h"
#include "platform/scene/template.h"
#include "platform/store/preferences.h"
#include "progression/camp/buildings.h"
#include "rewards/achievements/achievement_rules.h"
#include "rewards/challenges/catalogue.h"
#include "world/enemies/enemy.h"
#include "world/enemies/special/machines.h"
#include "world/enemies/special/sleeper.h"
#include "world/level_test.h"

namespace shabgard {
namespace {

/// The components whose death counts, with the fields of each that choose what it counts.
struct Killable {
  std::string_view component;
  std::vector<std::string_view> fields;
};
const std::vector<Killable> kKillables = {
    {"EnemyBase", {"entype", "enmodel", "Bomber", "selfdest", "ELITE", "surv"}},
    {"ENEMYARROWMAN", {"type", "enmodel", "surv"}},
    {"enemyobject", {"entype", "drone", "surv"}},  // drones; crates and turrets count nothing
    {"enemyidle", {}},                             // sleepers
};

/// Counters that the hero's own acts raise, whoever it is that he fights; no placement can starve them.
struct HerosOwn {
  std::string_view prefix;
  std::string_view why;
};
constexpr HerosOwn kHerosOwn[] = {
    {"Dash", "his dodges"},
    {"deflectcount", "the blows that he parries"},
    {"en_headshotcount", "his bullets in bare heads"},
    {"Wepr", "kills credited to the main gun in his hand"},
    {"Wepp", "kills credited to the pistol in his hand"},
};

const HerosOwn* herosOwn(std::string_view counter) {
  for (const HerosOwn& own : kHerosOwn) {
    if (counter.starts_with(own.prefix)) return &own;
  }
  return nullptr;
}

/// A counter and the goal that waits for it.
struct Need {
  std::string counter;
  std::string goal;
};

/// Opens the lodges' tables of challenges, which only the buildings themselves read.
struct HunterLodge : hunter_camp {
  using hunter_camp::challenges;
};
struct MagicHouse : magic_camp {
  using magic_camp::challenges;
};

std::vector<Need> needs() {
  std::vector<Need> found;
  for (int id = 0; id < dailyChallengeCount(); ++id) {
    found.push_back({std::string(dailyChallenge(id)->counter.name()), concat("daily challenge ", id)});
  }
  const std::pair<const char*, const List<CounterGoal>*> achievements[] = {
      {"achievement ", &achievementRows()}, {"gem achievement ", &gemAchievementRows()}};
  for (const auto& [what, rows] : achievements) {
    for (const CounterGoal& row : *rows) {
      if (row.list == "kill")
        found.push_back({std::string(row.counter.name()), concat(what, row.flag.name())});
    }
  }
  const std::pair<const char*, std::span<const ChallengeBuilding::Challenge>> buildings[] = {
      {"hunter's lodge level ", HunterLodge().challenges()},
      {"magic house level ", MagicHouse().challenges()}};
  for (const auto& [what, challenges] : buildings) {
    for (std::size_t level = 0; level < challenges.size(); ++level) {
      found.push_back(
          {std::string(challenges[level].counter.name()), concat(what, static_cast<int>(level) + 1)});
    }
  }
  return found;
}

/// What tells one placed enemy from another as far as counting goes; empty for what is no enemy.
std::string signature(const Blueprint& object) {
  std::string result;
  for (const Killable& killable : kKillables) {
    const Node& fields = object.properties[killable.component];
    if (!fields) continue;
    result += concat(killable.component, ":");
    for (const std::string_view field : killable.fields) {
      const Node& value = fields[field];
      result += concat(" ", field, "=", value.isText() ? value.text() : "");
    }
  }
  return result;
}

void gatherTexts(const Node& node, std::vector<std::string>& texts) {
  if (node.isText()) texts.push_back(node.text());
  if (node.isList()) {
    for (const Node& item : node.items()) gatherTexts(item, texts);
  }
}

/// The templates that an object's components may spawn.
std::vector<std::string> spawnable(const Blueprint& object) {
  std::vector<std::string> names;
  for (const auto& [component, fields] : object.properties.entries()) {
    const ComponentType* type = componentTypes().named(component);
    if (!type || !fields.isMap()) continue;
    for (const auto& [name, value] : fields.entries()) {
      const Field* field = type->field(name);
      if (field && (field->type == &registration::kFieldType<Template> ||
                    field->type == &registration::kFieldType<List<Template>>)) {
        gatherTexts(value, names);
      }
    }
  }
  return names;
}

/// Where a kind of enemy is met first: a scene, or a template that spawns it later.
struct Placement {
  std::string source;
  bool inScene = false;
};

/// The distinct enemies of the shipped game, each with where it is placed first.
class Census {
 public:
  Census() {
    for (const std::string& name : listContent("templates", ".yaml", Content::Shipped)) shipped_.insert(name);
    for (const std::string& path : listContent("scenes", ".yaml", Content::Shipped)) {
      walk(Blueprint::ofScene(path), {path.substr(path.rfind('/') + 1), true});
    }
    while (!waiting_.empty()) {
      const std::string name = *waiting_.begin();
      waiting_.erase(waiting_.begin());
      walk(Blueprint::ofTemplate(Node(name)), {name, false});
    }
  }

  const std::map<std::string, Placement>& enemies() const { return enemies_; }

 private:
  void walk(const Blueprint& object, const Placement& where) {
    if (const std::string kind = signature(object); !kind.empty()) enemies_.try_emplace(kind, where);
    for (const std::string& name : spawnable(object)) {
      if (shipped_.contains(name) && visited_.insert(name).second) waiting_.insert(name);
    }
    for (const Blueprint& child : object.children) walk(child, where);
  }

  std::set<std::string, std::less<>> shipped_;
  std::set<std::string> visited_, waiting_;
  std::map<std::string, Placement> enemies_;
};

class KillCounters : public LevelTest {
 protected:
  /// Kills every enemy that lives now and returns the needed counters that rose.
  std::set<std::string> killAll(const std::set<std::string>& watched) {
    std::map<std::string, int> before;
    for (const std::string& counter : watched) before[counter] = prefs().get(IntKey(counter));
    frames(2);
    for (int round = 0; round < 4; ++round) {  // a shield takes the first blows
      for (Enemy* enemy : all<Enemy>()) {
        if (enemy->alive()) enemy->takeBlow(1000);
      }
      for (enemyobject* thing : all<enemyobject>()) {
        if (thing->a == 0) thing->takedamage(1000);
      }
      for (enemyidle* sleeper : all<enemyidle>()) {
        if (sleeper->alive()) sleeper->takedamageID(1000);
      }
      frames(2);
    }
    std::set<std::string> rose;
    for (const auto& [counter, was] : before) {
      if (prefs().get(IntKey(counter)) > was) rose.insert(counter);
    }
    return rose;
  }
};

TEST_F(KillCounters, EveryCounterThatAGoalNeedsIsRaisedByAPlacedEnemy) {
  const std::vector<Need> needed = needs();
  std::set<std::string> watched;
  for (const Need& need : needed) {
    if (!herosOwn(need.counter)) watched.insert(need.counter);
  }
  ASSERT_FALSE(watched.empty());
  for (const HerosOwn& own : kHerosOwn) {
    EXPECT_TRUE(
        std::ranges::any_of(needed, [&](const Need& need) { return need.counter.starts_with(own.prefix); }))
        << own.prefix << " (" << own.why << ") is needed by no goal now: take it off the list";
  }

  // An enemy that counts as one of the enemy templates counts is killed as that template, alone on flat
  // ground; one that a scene changes is killed in that scene, and one that only a wave or a bout holds is
  // killed with the rest of that template.
  std::map<std::string, std::string> templateOf;
  for (const std::string& name : listContent("templates", ".yaml", Content::Shipped)) {
    if (!name.starts_with("enemies/")) continue;
    if (const std::string kind = signature(Blueprint::ofTemplate(Node(name))); !kind.empty()) {
      templateOf.try_emplace(kind, name);
    }
  }
  const Census census;
  std::set<std::string> alone, scenes;
  for (const auto& [kind, where] : census.enemies()) {
    if (const auto own = templateOf.find(kind); own != templateOf.end()) {
      alone.insert(own->second);
    } else {
      (where.inScene ? scenes : alone).insert(where.source);
    }
  }
  ASSERT_FALSE(alone.empty());

  std::set<std::string> fed;
  for (const std::string& name : alone) {
    const Ref<Object> spawned = Template::named(name).spawn({hero().position().x - 12, 2});
    fed.merge(killAll(watched));
    spawned->destroy();
    frames(1);
  }
  for (const std::string& scene : scenes) {
    play(concat("scene ", scene, "\nwait 0.5"));
    fed.merge(killAll(watched));
  }

  for (const Need& need : needed) {
    if (herosOwn(need.counter)) continue;
    EXPECT_TRUE(fed.contains(need.counter))
        << need.goal << " waits for " << need.counter << ", which no placed enemy raises";
  }
}

}  // namespace
}  // namespace shabgard
