#pragma once

// The counters of kills, which the record of a kill raises and achievements, challenges and the camp read.

#include "platform/store/key.h"

namespace shabgard::keys {

// Every enemy also raises the two counters that its template names.
inline constexpr IntKey kills{"endeadcount"};
inline constexpr IntKey rangedKills{"enarrowdeadcount"};
inline constexpr IntKey bomberKills{"endeadexplocount"};
inline constexpr IntKey eliteKills{"elitekill"};
inline constexpr IntKey farjamKills{"farjamsold"};
inline constexpr IntKey extremeKills{"season9kill"};        ///< On the settings' hardest difficulty.
inline constexpr IntKey hordeKills{"endeadcountsurvival"};  ///< Bombers apart;
inline constexpr IntKey hordeDeaths{"surven"};              ///< and with them.
constexpr IntKey mainGunKills(int model) { return IntKey{"Wepr", model, "dead"}; }
constexpr IntKey pistolKills(int model) { return IntKey{"Wepp", model, "dead"}; }
inline constexpr IntKey eventKills{"endeadcount_event4"};
inline constexpr IntKey eventRushKills{"endeadcountsurvival_event4"};
inline constexpr IntKey eventExtremeKills{"nightmaredif_event4"};
inline constexpr IntKey eventRareSwordKills{"rarityS_event4"};
inline constexpr IntKey eventFarjamKills{"farjamevent4"};

}  // namespace shabgard::keys
