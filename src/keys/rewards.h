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

// Chests. A slot of a family of slot flags is owned while it holds the family's mark; the open counter of a
// chest shares its name's stem with a family, which is not always the chest's own.
constexpr FlagKey chestSlot(std::string_view family, int slot, std::string_view owned) {
  return FlagKey{family, "_item", slot}.marked(owned);
}
constexpr IntKey chestOpens(std::string_view counter) { return IntKey{counter, "_item"}; }
/// A slot flag under any mark, as the backup carries it.
constexpr StringKey chestSlotHeld(std::string_view family, int slot) {
  return StringKey{family, "_item", slot};
}
// The chest families by the stems of their names: `chest1` to `chest13`, and the rest.
constexpr KeyName numberedChest(int chest) { return KeyName{"chest", chest}; }
inline constexpr KeyName magicChest{"chestmagic"}, secondMagicChest{"chestmagic2"};
inline constexpr KeyName winterChest{"chestwinter"}, springChest{"chestspring"}, summerChest{"chestsummer"},
    autumnChest{"chestautumn"};

// Daily challenges, three slots a day: each slot's challenge, and the challenge holder's base and marks.
inline constexpr int kChallengeSlots = 3;
inline constexpr int kNoChallenge = 1000;
constexpr IntKey challengeOf(int slot) { return IntKey{"chal", slot}; }
constexpr FlagKey challengeDone(int slot) { return FlagKey{"chal", slot, "done"}; }
constexpr FlagKey challengeBaseTaken(int slot) { return FlagKey{"chal", slot, "count"}; }
constexpr IntKey challengeBase(int slot) { return IntKey{"chal", slot, "max"}; }
// The daily panel's own base and mark.
constexpr FlagKey challengePanelBaseTaken(int slot) { return FlagKey{"chal", slot, "countt"}; }
constexpr FloatKey challengePanelBase(int slot) { return FloatKey{"chal", slot, "maxx"}; }
inline constexpr FlagKey allChallengesPaid{"chal_all_gem"};
inline constexpr StringKey challengeDayStart{"lastchal"};  ///< Ticks of the wall clock, in decimal.
inline constexpr IntKey challengesDone{"chal_done"};
inline constexpr IntKey eventChallengesDone{"chal_done_event4"};
inline constexpr IntKey challengeDaysDone{"all_chal_done"};
inline constexpr int kGeneralAchievements = 18, kKillAchievements = 120;
constexpr FlagKey generalAchievement(int number) { return FlagKey{"qs_g", number}; }
constexpr FlagKey killAchievement(int number) { return FlagKey{"qs_k", number}; }

// The ninth season's challenge: its kill count is `season9kill`, its goal this.
inline constexpr int kSeason = 9;
inline constexpr int kSeasonKillGoal = 200;
inline constexpr FlagKey seasonChallengeMet{"season9_chal1"};
constexpr FlagKey seasonChallengeDone(int season) { return FlagKey{"season_chal", season, "_done"}; }
inline constexpr IntKey seasonChallengesDone{"season_track_done"};

// Gem achievements, paid in achievement gems. Their flags, named by their table, hold "done".
constexpr FlagKey gemPrizeBought(int prize) { return FlagKey{"gembuy", prize}; }
constexpr FlagKey gemPrizeGranted(int prize) { return FlagKey{"gembuyrew", prize}; }

// The daily reward ladder: the steps claimed, and when the last one was, in wall-clock ticks.
inline constexpr StringKey lastDailyReward{"lastrew"};

// The event track.
constexpr FlagKey eventBarClaimed(int bar) { return FlagKey{"event4ch", bar}; }
constexpr FlagKey eventReward(int reward) { return FlagKey{"event4_", reward}.marked("unlock"); }
inline constexpr IntKey eventRewardsTaken{"finalrew_event4"};
// The tracks of the first events, which are over: the rewards taken, and the first one's reward flags.
constexpr IntKey pastEventRewardsTaken(int event) { return IntKey{"finalrew_event", event}; }
constexpr StringKey firstEventReward(int reward) { return StringKey{"event1_", reward}; }

// The horde milestone track, on the horde mode's `hordeWaves`.
constexpr FlagKey hordeMilestone(int flag) { return FlagKey{"horde_rew", flag}; }

// Hard-finish rewards: the whole story on the two hardest difficulties.
inline constexpr FlagKey storyOnVeryHard{"vh_reward"};
inline constexpr FlagKey storyOnExtreme{"vh_rewardX"};
/// Marks that the promotion panel also counts towards `vh_reward`; nothing in the game writes them yet.
constexpr FlagKey olderHardFinish(int mark) { return FlagKey{"dif", mark}.marked("veryhard"); }

// Bundles.
constexpr FlagKey bundleBought(int bundle) { return FlagKey{"bundle_bought", bundle}; }
constexpr FlagKey eliteBundleBought(int bundle) { return FlagKey{"bundle_tarh", bundle}; }

}  // namespace shabgard::keys
