#pragma once

namespace shabgard {

/// What became of the save that the player should hear of.
enum class SaveTrouble {
  None,
  SetAside,     ///< It could not be read or written: it is kept under another name, and a new one begun.
  NotSaved,     ///< No save can be made at all: progress lasts only while the game runs.
  DiskFull,     ///< Writes fail, most likely for want of room, and are tried again.
  AlreadyOpen,  ///< Another copy of the game holds the save; this one does not open it.
};

}  // namespace shabgard
