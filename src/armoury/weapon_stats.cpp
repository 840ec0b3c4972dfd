#include "armoury/weapon_stats.h"

#include "platform/core/entry_at.h"

namespace shabgard {
namespace {

// A ladder written {a, b} starts at a and moves by b at each rung.
// clang-format off
constexpr GunStats kMainGuns[kMainGunModels] = {
    {.automatic = true, .interval = 0.31, .magazine = 24, .bulletSpeed = 1350,
     .baseDamage = 12, .damage = {12, 1}, .baseReload = 1.85, .reload = {1.85, -0.05},
     .reserve = Ladder(70, 10).except(0, {72, 82}), .recoil = {1.1, -0.05},
     .topUpgrade = Ladder::topRarityOnly({0.31, 0.3, 0.29})},
    {.automatic = true, .interval = 0.16, .magazine = 21, .bulletSpeed = 1400,
     .baseDamage = 11, .damage = {11, 1}, .baseReload = 1.1, .reload = {1.05, -0.05},
     .reserve = {63, 10}, .recoil = {0.7, -0.05}, .topUpgrade = Ladder::topRarityOnly({0.16, 0.15, 0.14})},
    {.automatic = false, .interval = 1, .magazine = 8, .bulletSpeed = 1100,
     .baseDamage = 9, .damage = {9, 0.25}, .baseReload = 3.05, .reload = {3.05, -0.05},
     .reserve = {24, 4}, .recoil = {1.5, -0.05}, .topUpgrade = Ladder::topRarityOnly({1, 0.98, 0.96}),
     .gory = true, .blowsAway = true},
    {.automatic = false, .interval = 1.2, .magazine = 5, .bulletSpeed = 2100,
     .baseDamage = 50, .damage = {50, 1}, .baseReload = 2.55, .reload = {2.55, -0.05},
     .reserve = {20, 2}, .recoil = {1.8, -0.05}, .topUpgrade = Ladder::topRarityOnly({1.25, 1.23, 1.21}),
     .gory = true},
    {.automatic = true, .interval = 0.12, .magazine = 30, .bulletSpeed = 1500,
     .baseDamage = 10, .damage = {10, 1}, .baseReload = 2.05, .reload = {2.05, -0.05},
     .reserve = {90, 10}, .recoil = {1.2, -0.05}, .topUpgrade = Ladder::topRarityOnly({0.12, 0.11, 0.1}),
     .killsForEvent = true},
    {.automatic = false, .interval = 0.3, .magazine = 14, .bulletSpeed = 1750,
     .baseDamage = 10, .damage = {10, 1}, .baseReload = 2.2, .reload = {2.2, -0.05},
     .reserve = {42, 6}, .recoil = {0.9, -0.05}, .topUpgrade = Ladder::topRarityOnly({0.3, 0.27, 0.24}),
     .killsForEvent = true},
    {.automatic = true, .interval = 0.24, .magazine = 18, .bulletSpeed = 1300,
     .baseDamage = 13, .damage = {13, 1}, .baseReload = 1.45, .reload = {1.45, -0.05},
     .reserve = {54, 10}, .recoil = {0.8, -0.05}, .topUpgrade = Ladder::topRarityOnly({0.24, 0.23, 0.22})},
    {.automatic = true, .interval = 0.34, .magazine = 13, .bulletSpeed = 1150,
     .baseDamage = 8, .damage = Ladder::ofRungs({8, 8.33, 8.66, 9, 9.33, 9.66, 10}),
     .baseReload = 2.4, .reload = {2.4, -0.05},
     .reserve = {39, 5}, .recoil = {1.3, -0.05}, .topUpgrade = Ladder::topRarityOnly({0.34, 0.33, 0.32}),
     .gory = true, .blowsAway = true},
    {.automatic = true, .interval = 0.2, .magazine = 60, .bulletSpeed = 1700,
     .baseDamage = 3, .damage = {3, 1}, .baseReload = 3.6, .reload = {3.8, -0.05},
     .reserve = {180, 10}, .recoil = {1.4, -0.05}, .topUpgrade = Ladder::topRarityOnly({0.2, 0.19, 0.18})},
};

constexpr GunStats kPistols[kPistolModels] = {
    {.automatic = false, .interval = 0.27, .magazine = 9, .bulletSpeed = 1300,
     .baseDamage = 6, .damage = {6, 1}, .baseReload = 0.75, .reload = {0.75, -0.05},
     .reserve = {27, 10}, .recoil = {0.4, -0.05}, .topUpgrade = Ladder::topRarityOnly({9, 10, 11})},
    {.automatic = false, .interval = 0.19, .magazine = 12, .bulletSpeed = 1300,
     .baseDamage = 5, .damage = {5, 1}, .baseReload = 0.8, .reload = {0.8, -0.05},
     .reserve = {36, 10}, .recoil = {0.35, -0.05}, .topUpgrade = Ladder::topRarityOnly({12, 13, 14}),
     .killsForEvent = true},
    {.automatic = false, .interval = 0.5, .magazine = 6, .bulletSpeed = 1250,
     .baseDamage = 5, .damage = Ladder(6, 0.5).except(4, {8, 9.5, 10}),
     .baseReload = 1.1, .reload = {1.1, -0.05},
     .reserve = {18, 10}, .recoil = {0.65, -0.05}, .topUpgrade = Ladder::topRarityOnly({6, 7, 8})},
    {.automatic = true, .interval = 0.1, .magazine = 16, .bulletSpeed = 1500,
     .baseDamage = 4, .damage = {4, 1}, .baseReload = 1.5, .reload = {1.5, -0.05},
     .reserve = {48, 8}, .recoil = {0.7, -0.05}, .topUpgrade = Ladder::topRarityOnly({16, 17, 18})},
    {.automatic = false, .interval = 0.4, .magazine = 8, .bulletSpeed = 1950,
     .baseDamage = 8, .damage = {9, 1}, .baseReload = 1.25, .reload = {1.25, -0.05},
     .reserve = {24, 10}, .recoil = {0.5, -0.05}, .topUpgrade = Ladder::topRarityOnly({8, 9, 10})},
    {.automatic = false, .interval = 0.72, .magazine = 7, .bulletSpeed = 1500,
     .baseDamage = 11, .damage = {11, 1}, .baseReload = 1.75, .reload = {1.75, -0.05},
     .reserve = {21, 10}, .recoil = {0.6, -0.05}, .topUpgrade = Ladder::topRarityOnly({7, 8, 9})},
    {.automatic = false, .interval = 0.12, .magazine = 8, .bulletSpeed = 1320,
     .baseDamage = 8, .damage = {8, 1}, .baseReload = 0.6, .reload = {0.6, -0.05},
     .reserve = {24, 10}, .recoil = {0.38, -0.05}, .topUpgrade = Ladder::topRarityOnly({8, 9, 10})},
    {.automatic = false, .interval = 0.24, .magazine = 24, .bulletSpeed = 1320,
     .baseDamage = 3, .damage = {3, 1}, .baseReload = 1.85, .reload = {1.85, -0.05},
     .reserve = {72, 10}, .recoil = {0.45, -0.05}, .topUpgrade = Ladder::topRarityOnly({24, 26, 28})},
};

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

}  // namespace

const GunStats* mainGunStats(int model) { return entryAt(kMainGuns, model); }
const GunStats* pistolStats(int model) { return entryAt(kPistols, model); }
const SwordStats* swordStats(int model) { return entryAt(kSwords, model); }

}  // namespace shabgard
