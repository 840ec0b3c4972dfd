/*
 * Loads the gun and sword tables at first use, checks them and hands out rows by model number.
 * Rows must come in model order, so that a model's number is also its index. The tables are never
 * changed after loading, so the pointers given out stay valid while the program runs.
 */
#include "armoury/weapon_stats.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/node.h"
#include "platform/content/table.h"
#include "platform/core/strings.h"

namespace shabgard {
namespace {

/// The guns of one kind, by model.
struct GunsOfKind {
  std::vector<GunStats> models;

  const GunStats* at(int model) const {
    // Out-of-range numbers, negative ones included, give null, so callers must test the result.
    return model >= 0 && model < static_cast<int>(models.size()) ? &models[model] : nullptr;
  }
};

/// The main guns and the pistols of the table, each kind's models counted from 0 with none left out.
const GunsOfKind& guns(std::string_view kind) {
  static const auto kByKind = [] {
    std::pair<GunsOfKind, GunsOfKind> byKind;
    const Node rows = loadNamed("table", "tables", Node(std::string("armoury/guns")));
    // Main guns and pistols are counted apart, so their rows may be mixed in the table as long as
    // each kind keeps its own order.
    for (const Node& row : rows.items()) {
      GunStats gun = row.as<GunStats>();
      if (gun.kind != "R" && gun.kind != "P") row["kind"].fail("a gun's kind is R or P");
      GunsOfKind& of = gun.kind == "R" ? byKind.first : byKind.second;
      // After main guns 0 and 1, the next R row must be model 2; a gap or a repeat fails the load.
      if (gun.model != static_cast<int>(of.models.size()))
        row["model"].fail(concat("the next ", gun.kind, " model is ", static_cast<int>(of.models.size())));
      of.models.push_back(std::move(gun));
    }
    return byKind;
  }();
  // Anything but "R" gives the pistols, so callers pass exactly "R" or "P".
  return kind == "R" ? kByKind.first : kByKind.second;
}

const std::vector<SwordStats>& swords() {
  static const std::vector<SwordStats> kSwords = [] {
    std::vector<SwordStats> swords;
    const Node rows = loadNamed("table", "tables", Node(std::string("armoury/swords")));
    for (const Node& row : rows.items()) {
      SwordStats sword = row.as<SwordStats>();
      if (sword.model != static_cast<int>(swords.size()))
        row["model"].fail(concat("the next sword is ", static_cast<int>(swords.size())));
      for (const char* base : {"baseLight", "baseHeavy", "baseReach"}) {
        // The base values are kept by rarity, so a shorter list would leave some rarity without
        // one.
        if (row[base].items().size() != kRarities)
          row[base].fail(concat("a sword has ", kRarities, " rarities"));
      }
      const auto slot = sword.perkText.find("{n}");
      // A sentence with no slot, or with a second one, is refused, because swordStatText replaces
      // a single slot and does not check for it.
      if (slot == std::string::npos || sword.perkText.find("{n}", slot + 1) != std::string::npos)
        row["perkText"].fail("a perk's sentence has one {n}, where its number goes");
      swords.push_back(std::move(sword));
    }
    return swords;
  }();
  return kSwords;
}

}  // namespace

const GunStats* mainGunStats(int model) { return guns("R").at(model); }
const GunStats* pistolStats(int model) { return guns("P").at(model); }
int mainGunModels() { return static_cast<int>(guns("R").models.size()); }
int pistolModels() { return static_cast<int>(guns("P").models.size()); }

const SwordStats* swordStats(int model) {
  return model >= 0 && model < std::ssize(swords()) ? &swords()[model] : nullptr;
}
int swordModels() { return static_cast<int>(swords().size()); }

}  // namespace shabgard
