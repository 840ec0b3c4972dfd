#pragma once

// The preferences of the hero's level, skills and magic stones, and of the camp.

#include "platform/store/key.h"

namespace shabgard::keys {

inline constexpr IntKey heroLevel{"levelup"};       ///< 1 to 150.
inline constexpr FloatKey experience{"levelfill"};  ///< The way to the next level, which comes at 1.
inline constexpr IntKey prestige{"prestige"};       ///< 0 to 25.
constexpr IntKey skillLevel(int skill) { return IntKey{"skill", skill}; }  ///< Skills 0 to 15, each 0 to 4.
inline constexpr IntKey skillsBought{"skillboughtcount"};

constexpr FlagKey stoneEquipped(int stone) { return FlagKey{"mgs", stone, "state"}; }  ///< 0 to 22.
constexpr FlagKey stoneBought(int stone) { return FlagKey{"ms_buy", stone}; }
/// Slots 1 to 4 hold stone k as k up to 10 and as k + 1 from 11 on; 11 is an empty slot.
constexpr IntKey stoneSlot(int slot) { return IntKey{"holdmgs", slot}; }

inline constexpr IntKey campStage{"baselvl"};  ///< 0 to 7.
inline constexpr IntKey wood{"wood"};
inline constexpr IntKey cloth{"cloth"};
inline constexpr IntKey stone{"stone"};
/// The camp's five rewards that strengthen the hero, from 1.
constexpr FlagKey campSkillReward(int reward) { return FlagKey{"skillrew", reward}.marked("-"); }

}  // namespace shabgard::keys
