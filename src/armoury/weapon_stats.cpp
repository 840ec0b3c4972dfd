#include "armoury/weapon_stats.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/node.h"
#include "platform/content/table.h"
#include "platform/core/entry_at.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

// clang-format off
constexpr SwordStats kSwords[kSwordModels] = {
    {.light = {25, 2}, .heavy = {35, 2}, .reach = {3.1, 0.05}, .perk = {18, 2},
     .baseLight = {25, 27, 29, 31, 33}, .baseHeavy = {35, 37, 39, 41, 43},
     .baseReach = {3.1, 3.15, 3.2, 3.25, 3.3}},
    {.light = {24, 2}, .heavy = {32, 2}, .reach = {2.8, 0.05}, .perk = {3, 1},
     .baseLight = {24, 26, 28, 30, 32}, .baseHeavy = {32, 34, 36, 38, 40},
     .baseReach = {2.8, 2.85, 2.9, 2.95, 3}},
    {.light = {22, 2}, .heavy = {38, 2}, .reach = {3.2, 0.05}, .perk = {20, 1},
     .baseLight = {22, 30, 32, 34, 36}, .baseHeavy = {38, 34, 36, 38, 40},
     .baseReach = {3.2, 2.85, 2.9, 2.95, 3}},
    {.light = {23, 2}, .heavy = {31, 2}, .reach = {2.7, 0.05}, .perk = {5, 1},
     .baseLight = {23, 25, 27, 29, 35}, .baseHeavy = {34, 36, 40, 40, 42},
     .baseReach = {2.7, 2.75, 2.8, 2.85, 2.9}},
    {.light = {26, 2}, .heavy = {43, 2}, .reach = {3.45, 0.05}, .perk = {15, 1},
     .baseLight = {26, 28, 30, 32, 34}, .baseHeavy = {43, 42, 44, 46, 48},
     .baseReach = {3.25, 3.3, 3.35, 3.4, 3.45}},
    {.light = {25, 2}, .heavy = {41, 2}, .reach = {3.15, 0.05}, .perk = {14, 1},
     .baseLight = {25, 28, 30, 32, 34}, .baseHeavy = {40, 42, 44, 46, 48},
     .baseReach = {3.15, 3.3, 3.35, 3.4, 3.45}},
    {.light = {22, 2}, .heavy = {33, 2}, .reach = {2.95, 0.05}, .perk = {6, 1},
     .baseLight = {22, 24, 26, 28, 30}, .baseHeavy = {35, 35, 37, 39, 41},
     .baseReach = {2.95, 3, 3.05, 3.1, 3.15}},
    {.light = {26, 2}, .heavy = {37, 2}, .reach = {3, 0.05}, .perk = {120, 10},
     .baseLight = {26, 26, 26, 28, 30}, .baseHeavy = {37, 37, 37, 39, 41},
     .baseReach = {3, 3, 3.05, 3.1, 3.15}},
    {.light = {20, 2}, .heavy = {50, 2}, .reach = {3.25, 0.05}, .perk = {40, 5},
     .baseLight = {20, 26, 26, 28, 30}, .baseHeavy = {50, 37, 37, 39, 41},
     .baseReach = {3.25, 3, 3.05, 3.1, 3.15}},
};
// clang-format on

/// The guns of one kind, by model.
struct GunsOfKind {
  std::vector<GunStats> models;

  const GunStats* at(int model) const {
    return model >= 0 && model < static_cast<int>(models.size()) ? &models[model] : nullptr;
  }
};

/// The main guns and the pistols of the table, each kind's models counted from 0 with none left out.
const GunsOfKind& guns(std::string_view kind) {
  static const auto kByKind = [] {
    std::pair<GunsOfKind, GunsOfKind> byKind;
    const Node rows = loadNamed("table", "tables", Node(std::string("armoury/guns")));
    for (const Node& row : rows.items()) {
      GunStats gun = row.as<GunStats>();
      if (gun.kind != "R" && gun.kind != "P") row["kind"].fail("a gun's kind is R or P");
      GunsOfKind& of = gun.kind == "R" ? byKind.first : byKind.second;
      if (gun.model != static_cast<int>(of.models.size()))
        row["model"].fail(concat("the next ", gun.kind, " model is ", static_cast<int>(of.models.size())));
      of.models.push_back(std::move(gun));
    }
    return byKind;
  }();
  return kind == "R" ? kByKind.first : kByKind.second;
}

}  // namespace

const GunStats* mainGunStats(int model) { return guns("R").at(model); }
const GunStats* pistolStats(int model) { return guns("P").at(model); }
int mainGunModels() { return static_cast<int>(guns("R").models.size()); }
int pistolModels() { return static_cast<int>(guns("P").models.size()); }
const SwordStats* swordStats(int model) { return entryAt(kSwords, model); }

}  // namespace shabgard
