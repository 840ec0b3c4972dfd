#pragma once

// The preferences of the purses, shops, chests and challenges.

#include "platform/store/key.h"

namespace shabgard::keys {

// Purses.
inline constexpr IntKey coins{"coin_yb"};
inline constexpr IntKey gems{"gem_yb"};
inline constexpr IntKey orbs{"gooy_yb"};
inline constexpr IntKey skillPoints{"skill"};
inline constexpr IntKey campCoins{"coin"};  ///< The camp's shops, the horde shop and the fight club.
inline constexpr IntKey achievementGems{"gem"};
inline constexpr IntKey eventTokens{"event4_yb"};

// Purchase counters.
inline constexpr IntKey itemsBought{"itemboughtcount"};
inline constexpr IntKey bundlesBought{"bundleboughtcount"};
inline constexpr IntKey chestsOpened{"chestopen"};

// Social links: 1 while the first visit is still to be rewarded, then 2.
inline constexpr IntKey instagramLink{"instagram"};
inline constexpr IntKey telegramLink{"telegram"};
inline constexpr IntKey discordLink{"discord"};

inline constexpr IntKey bannerPieces{"banner_fw_rew"};
inline constexpr IntKey secondBannerPieces{"banner_fw_rew1"};

inline constexpr IntKey dailyRewardStep{"rewnumber"};
inline constexpr IntKey achievementsReached{"quest_track_done"};
inline constexpr int kGeneralAchievements = 18, kKillAchievements = 120;
constexpr FlagKey generalAchievement(int number) { return FlagKey{"qs_g", number}; }
constexpr FlagKey killAchievement(int number) { return FlagKey{"qs_k", number}; }

}  // namespace shabgard::keys
