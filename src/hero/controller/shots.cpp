/*
 * Keeps one table of shots for main guns and one for pistols, and finds a row by model number.
 * Fields a row leaves out take the defaults of Shot, such as one barrel and bullet 0. The pointers
 * handed out lead into constant tables that last as long as the program, so callers can keep them
 * and must not free them.
 */
#include "hero/controller/shots.h"

#include "armoury/weapon_stats.h"
#include "platform/core/entry_at.h"

namespace shabgard {
namespace {

// A row's position is its model number, so new rows belong at the end. Row 2 chooses among clips
// 6, 7 and 8 and fires four bullets, from barrels 0 to 3.
constexpr Shot kMainGunShots[kMainGunModels] = {
    {.clip = 4, .bullet = 0, .shake = 2.55, .shakeSeconds = 0.35, .flash = 0},
    {.clip = 5, .bullet = 1, .shake = 2, .shakeSeconds = 0.3, .flash = 0},
    {.trigger = "shootshotgun",
     .clip = 6,
     .clips = 3,
     .bullet = 2,
     .barrels = 4,
     .shake = 3.2,
     .shakeSeconds = 0.4,
     .flash = 1,
     .jitteredBarrels = 2},
    {.clip = 9, .bullet = 3, .shake = 3.5, .shakeSeconds = 0.42, .flash = 2},
    {.clip = 2, .bullet = 4, .shake = 2.5, .shakeSeconds = 0.32, .flash = 0},
    {.clip = 21, .bullet = 5, .shake = 2, .shakeSeconds = 0.3, .flash = 3, .takesDashBonus = false},
    {.clip = 25, .bullet = 7, .flash = 4},
    {.clip = 27, .bullet = 8, .barrels = 3, .shake = 3, .shakeSeconds = 0.4, .flash = 3},
    {.clip = 29, .bullet = 9, .shake = 3.5, .shakeSeconds = 0.35, .flash = 0},
};

// Each row names its trigger, since the default is the rifle's. Row 2 fires from barrels 0 and 1.
constexpr Shot kPistolShots[kPistolModels] = {
    {.trigger = "shootpis", .clip = 10, .shake = 1.5, .shakeSeconds = 0.25, .flash = 0},
    {.trigger = "shootpis", .clip = 11, .shake = 1.3, .shakeSeconds = 0.25, .flash = 0},
    {.trigger = "shootpis",
     .clip = 12,
     .barrels = 2,
     .shake = 1.8,
     .shakeSeconds = 0.3,
     .flash = 1,
     .jitteredBarrels = 2},
    {.trigger = "shootpis", .clip = 13, .shake = 1.7, .shakeSeconds = 0.2, .flash = 0},
    {.trigger = "shootpis", .clip = 3, .shake = 1, .shakeSeconds = 0.2, .flash = 2},
    {.trigger = "shootpis", .clip = 23, .shake = 1.75, .shakeSeconds = 0.25, .flash = 1},
    {.trigger = "shootpis", .clip = 24, .shake = 1.5, .shakeSeconds = 0.25, .flash = 0},
    {.trigger = "shootpis", .clip = 26, .shake = 1.4, .shakeSeconds = 0.23, .flash = 0},
};

}  // namespace

const Shot* mainGunShot(int model) { return entryAt(kMainGunShots, model); }
const Shot* pistolShot(int model) { return entryAt(kPistolShots, model); }

}  // namespace shabgard
