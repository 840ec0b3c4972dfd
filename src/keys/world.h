#pragma once

// The preferences that the level world writes: the checkpoint, finds and hits. Its kills are counted by
// the combat layer, whose counters come with these.

#include "keys/combat.h"
#include "platform/store/key.h"

namespace shabgard::keys {

/// Where a reloaded level resumes: "f" at its start, "t" and "t2" at its first and second checkpoint.
inline constexpr StringKey checkpointResume{"checkpoint_check"};

// Finds and pick-ups.
constexpr FlagKey hiddenItem(int item) { return FlagKey{"collect", item}; }        ///< 0 to 14.
constexpr FlagKey extraHiddenItem(int item) { return FlagKey{"collectX", item}; }  ///< 0 to 5.
inline constexpr FlagKey allHiddenItems{"collectall"};
inline constexpr FlagKey allExtraHiddenItems{"collectallX"};
/// Holds 1 once inventory object `number` (1 to 14) has been found.
constexpr IntKey inventoryObject(int number) {
  return number == 1 ? IntKey{"inventoryh"} : IntKey{"inventoryh", number};
}
inline constexpr IntKey ammoPickups{"ammoaddcount"};
inline constexpr IntKey healthPickups{"healthaddcount"};
inline constexpr IntKey lettersFound{"rostapuzzle"};

// Hits.
inline constexpr IntKey headshots{"headshotcount"};         ///< Bullets in any head or leg.
inline constexpr IntKey bareHeadshots{"en_headshotcount"};  ///< Bullets in a bare head.

// Special enemies and bosses.
inline constexpr IntKey spiritsBanished{"evilenemy"};
inline constexpr IntKey arrowsInShields{"enshielddeflect"};  ///< Bow arrows that stuck in an enemy's shield.
/// "G" the gunner or "S" the swordsman: the boss whom the player chose to face.
inline constexpr StringKey bossChoice{"bossslct"};
/// What a grenade of fire and one of poison are said to deal, on a sleeper; a level may set them.
inline constexpr IntKey fireGrenadeDamage{"fragfiredamage"};
inline constexpr IntKey poisonGrenadeDamage{"fragpoisondamage"};

/// A perk that a level may grant; 111 weakens bombs.
inline constexpr IntKey levelPerk{"PERK"};

}  // namespace shabgard::keys
