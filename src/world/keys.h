#pragma once

// The preferences that the level world writes: the checkpoint, finds and kills.

#include "platform/store/key.h"

namespace shabgard::keys {

/// Where a reloaded level resumes: "f" at its start, "t" and "t2" at its first and second checkpoint.
inline constexpr StringKey checkpointResume{"checkpoint_check"};

inline constexpr IntKey kills{"endeadcount"};
inline constexpr IntKey headshots{"headshotcount"};  ///< Hits on a head or a leg.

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

}  // namespace shabgard::keys
