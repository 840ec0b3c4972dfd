#pragma once

namespace shabgard {

/// The entries of the hero's `gunsndclip`. Entries 2 to 13, 21, 23 to 27 and 29 are shots, and the tables
/// of shots give them by number.
enum class GunSound {
  None = -1,
  Empty = 0,
  Reload = 1,  ///< Also an ammunition pickup.
  Flare = 2,
  HerDoubleJump = 3,
  HerPickup = 4,
  Pickup = 16,  ///< Also the first hero's double jump.
  SniperReload = 17,
  ShotgunReload = 18,
  CarbineReload = 19,
  PistolReload = 20,
  PlasmaReload = 22,
  ScatterReload = 28,
  MachineGunReload = 30,
};

}  // namespace shabgard
