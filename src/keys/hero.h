#pragma once

#include "platform/store/key.h"

namespace shabgard::keys {

// The hero's stats. The screens between levels write them; the hero reads them when a level starts.
inline constexpr FloatKey maxHealth{"pl_health"};
inline constexpr FloatKey runSpeed{"pl_speed"};
inline constexpr FloatKey baseRunSpeed{"pl_speedplaceholder"};  ///< Before the equipment's weight.
inline constexpr FloatKey walkSpeed{"pl_walk"};
inline constexpr FloatKey armourTotal{"pl_armor"};
inline constexpr IntKey armourBonus{"pl_armor_add"};  ///< From skills, on top of the total.
inline constexpr FloatKey equipmentWeight{"vazn_kol"};
inline constexpr IntKey shieldHits{"shield_dmg"};
inline constexpr IntKey shieldCooldown{"shield_reset_timer"};  ///< Seconds.
inline constexpr IntKey shieldType{"shield"};

/// "r" or "p": the gun that a kill is credited to.
inline constexpr StringKey gunInHand{"wep_type"};
/// "f" fire, "p" poison or "h" heal.
inline constexpr StringKey grenadeKind{"frag"};
inline constexpr FlagKey sparedOwnPoison{"tkdmgp"};
inline constexpr FlagKey sparedOwnFire{"tkdmgf"};
inline constexpr FlagKey ammoNoticeShown{"ammoend"};

// The speed boost of the horde shop: whether it runs, and whether size 'S', 'M' or 'L' has time left.
inline constexpr FlagKey speedBoost = FlagKey{"speedboost"}.marked("on", "off");
constexpr FlagKey speedBoostSize(char size) { return FlagKey{"sp", size}.marked("on", "off"); }

// What the hero has done in all his levels.
inline constexpr FloatKey playTime{"playtime"};  ///< Seconds.
inline constexpr IntKey jumps{"Jump"};
inline constexpr IntKey doubleJumps{"Jumpdouble"};
inline constexpr IntKey dashes{"Dash"};
inline constexpr IntKey eventDashes{"Dash_event4"};
inline constexpr IntKey deaths{"deathcount"};
inline constexpr IntKey blocks{"blockcount"};
inline constexpr IntKey parries{"deflectcount"};
inline constexpr IntKey eventParries{"deflectcount_event4"};
inline constexpr IntKey eventFuryPowers{"weps6power_event4"};
inline constexpr IntKey minesDropped{"minebulletcount"};
inline constexpr IntKey mainGunShots{"bulletcount"};
inline constexpr IntKey pistolShots{"bulletcountpis"};
inline constexpr IntKey launcherShots{"bulletcountGN"};
inline constexpr IntKey lastRoundShots{"bulletcountR5LAST"};
constexpr IntKey mainGunShotsOf(int model) { return IntKey{"bulletcountR", model}; }
constexpr IntKey pistolShotsOf(int model) { return IntKey{"bulletcountP", model}; }

// Two perks, each of which makes him push and pull a little faster. Nothing grants them yet.
inline constexpr FlagKey firstPushPerk = FlagKey{"skillch10"}.marked("-");
inline constexpr FlagKey secondPushPerk = FlagKey{"skillch14"}.marked("-");

}  // namespace shabgard::keys
