#pragma once

// The preferences of the hero's level, skills and magic stones, and of the camp.

#include "platform/store/key.h"

namespace shabgard::keys {

inline constexpr int kTopHeroLevel = 150;
inline constexpr IntKey heroLevel{"levelup"};       ///< 1 to the top level.
inline constexpr FloatKey experience{"levelfill"};  ///< The way to the next level, which comes at 1.
inline constexpr IntKey prestige{"prestige"};       ///< 0 to 25.
inline constexpr int kSkills = 16;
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
/// One of the three things that the camp is built of: its letter in scenes, and where it is counted.
struct CampMaterial {
  std::string_view letter;
  IntKey count;
};
inline constexpr CampMaterial kWood{"w", wood}, kCloth{"c", cloth}, kStone{"s", stone};
inline constexpr IntKey resourcePacksBought{"resboughtcount"};

// The levels of the camp's buildings, up to 8. The hall starts at 1, and the quest giver has one level.
inline constexpr IntKey mainHall{"mainhall"};
inline constexpr IntKey blacksmith{"blacksmith"};
inline constexpr IntKey tailor{"tailor"};
inline constexpr IntKey hunter{"hunter"};
inline constexpr IntKey magicHouse{"magic"};
inline constexpr IntKey questGiver{"quest_giver"};
/// The kills that count for the challenge of a building's level, 1 to 7 (the hunter's third counts all
/// kills).
constexpr IntKey challengeKills(const IntKey& building, int level) {
  return IntKey{building.name(), "ch", level, "kill"};
}
/// The kill challenge of a building's level, 1 to 7, has begun.
constexpr FlagKey challengeBegun(const IntKey& building, int level) {
  return FlagKey{building.name(), "ch", level}.marked("a");
}

constexpr FlagKey sideMissionOpen(int mission) { return FlagKey{"SIDE_M", mission}; }  ///< 1 to 4.
constexpr FlagKey secretBall(int ball) { return FlagKey{"secret", ball}; }             ///< 0 to 7.
inline constexpr FlagKey allSecretBalls{"weaponrew1_camp"};
inline constexpr IntKey duelsWon{"cardwin"};
inline constexpr IntKey duelsLost{"cardlose"};

constexpr FlagKey decoration(int number) { return FlagKey{"tazin", number}.marked("-"); }  ///< 1 to 5.
inline constexpr FlagKey rewardDecoration = FlagKey{"tazin_reward0"}.marked("-");
constexpr FlagKey campBanner(int number) { return FlagKey{"banner", number}.marked("-"); }  ///< 1 to 4.
inline constexpr IntKey decorationsBought{"tazinboughtcount"};
/// The variant that stands on decoration place 1 to 3.
constexpr IntKey decorationAt(int place) { return IntKey{"CAMP_TAZIN_", place}; }

/// The camp's five rewards that strengthen the hero, from 1.
constexpr FlagKey campSkillReward(int reward) { return FlagKey{"skillrew", reward}.marked("-"); }

}  // namespace shabgard::keys
