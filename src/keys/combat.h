#pragma once

// The counters of kills, which the record of a kill raises and achievements, challenges and the camp read.
// Every enemy also raises the counters of its kind and of its model, which its template names.

#include "platform/store/key.h"

namespace shabgard::keys {

/// Every enemy but a drone,
inline constexpr IntKey kills{"endeadcount"};
/// and every enemy on foot, for the event; by a hero with a sword of the top rarities, a second time.
inline constexpr IntKey eventKills{"endeadcount_event4"};
inline constexpr IntKey eventRareSwordKills{"rarityS_event4"};

// By sort.
inline constexpr IntKey rangedKills{"enarrowdeadcount"};
inline constexpr IntKey bomberKills{"endeadexplocount"};
inline constexpr IntKey eliteKills{"elitekill"};
/// The kind or model of Farjam's soldiers, whose kills count for the event too.
inline constexpr IntKey farjamKills{"farjamsold"};
inline constexpr IntKey eventFarjamKills{"farjamevent4"};

// By mode and difficulty.
inline constexpr IntKey hordeKills{"endeadcountsurvival"};  ///< Bombers apart;
inline constexpr IntKey hordeDeaths{"surven"};              ///< and with them.
inline constexpr IntKey eventRushKills{"endeadcountsurvival_event4"};
/// On the settings' hardest difficulty.
inline constexpr IntKey extremeKills{"season9kill"};
inline constexpr IntKey eventExtremeKills{"nightmaredif_event4"};

/// By the gun in hand; a few guns' kills count for the event as well, under the same name with "_event4".
constexpr IntKey mainGunKills(int model) { return IntKey{"Wepr", model, "dead"}; }
constexpr IntKey pistolKills(int model) { return IntKey{"Wepp", model, "dead"}; }

}  // namespace shabgard::keys
