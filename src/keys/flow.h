#pragma once

// The preferences of the game's flow, settings, modes and story.

#include "platform/store/key.h"

namespace shabgard::keys {

// Starting the game.
inline constexpr IntKey defaultsWritten{"IsFirst"};
inline constexpr IntKey aimDefaultWritten{"isFirst4"};
inline constexpr FlagKey agreementShown{"useraggre"};
inline constexpr IntKey gameRuns{"gamerun"};

// Settings. The codes of the first two are in keys/codes.h.
inline constexpr StringKey difficulty{"difficulty"};
inline constexpr StringKey graphics{"graph"};
inline constexpr StringKey aimSpeed{"aimhud"};    ///< "x", "-", "--", "---": fastest to slowest.
inline constexpr StringKey aimMode{"newsystem"};  ///< "f", "t", "onejoy" or "joy".
inline constexpr FlagKey aimTurnsHero{"newsystem_flip"};
inline constexpr StringKey aimStickSide{"newsystem_axis"};  ///< "r" or "l".
inline constexpr FlagKey autoReload{"auto_reload"};
inline constexpr FlagKey damageNumbers = FlagKey{"DMGTYPE"}.marked("T", "F");
inline constexpr FlagKey music = FlagKey{"MUSIC"}.marked("T", "F");
inline constexpr FlagKey voices = FlagKey{"VOICE_SETTING"}.marked("T", "F");
inline constexpr FlagKey helpDisplay = FlagKey{"HELPUI"}.marked("T", "F");
inline constexpr StringKey hudStyle{"HUDTYPE"};  ///< "S" standard, "M" minimal, "SM" super-minimal.

// The campaign. A level's key is "level7" or "levelside2", its scene and hard-finish mark "lvl7", "lvlside2".
constexpr FlagKey levelUnlocked(std::string_view levelKey) { return FlagKey{levelKey}.marked("unlocked"); }
constexpr FlagKey levelUnlocked(int level) { return FlagKey{"level", level}.marked("unlocked"); }
constexpr FlagKey sideMissionUnlocked(int side) { return FlagKey{"levelside", side}.marked("unlocked"); }
constexpr StringKey hardFinish(int level) { return StringKey{"lvl", level}; }  ///< "veryhard" or "X".
constexpr StringKey sideHardFinish(int side) { return StringKey{"lvlside", side}; }
constexpr FlagKey levelPack(int pack) { return FlagKey{"BUYLVL", pack}; }  ///< 1 to 5.
inline constexpr IntKey levelPacksBought{"lvlboughtcount"};
inline constexpr StringKey lastLevel{"levelloadmenu"};  ///< The key of the level entered last.
inline constexpr IntKey levelsReached{"levelreached"};  ///< Open buttons of the plain level selector.

// Modes.
inline constexpr StringKey hordeType{"hordtype"};  ///< "def" or "rush".
inline constexpr IntKey runScore{"point"};
inline constexpr IntKey runKills{"pointkill"};
inline constexpr IntKey bestScore{"highscore"};
inline constexpr IntKey bestRushScore{"highscorerush"};
inline constexpr IntKey modeRuns{"survivalplaycount"};  ///< Horde and new-mode runs begun.
// The horde.
inline constexpr IntKey hordeWaves{"horde_level"};  ///< Waves cleared in all runs.
inline constexpr IntKey hordeShopPurchases{"exirboughtcount"};
// Survival.
inline constexpr IntKey survivalWaves{"wavecount"};  ///< Waves sent in all runs.
/// "onS", "onM" or "onL": the next survival run starts in the evil form; "reset" once it has.
inline constexpr StringKey evilForm{"kavehevil"};
// The fight club.
inline constexpr StringKey fightClubStake{"fc_coin"};  ///< "small" or "med" while a stake is down.
inline constexpr IntKey fightClubWins{"fcwin"};
inline constexpr IntKey fightClubLosses{"fclose"};
inline constexpr FlagKey kickSkill{"skillch6"};
constexpr FlagKey dashSkill(int rank) { return FlagKey{"skillrage", rank}; }  ///< 8, 10 or 12.
// The new mode.
inline constexpr IntKey scoreCue{"point_ui"};  ///< 1 asks the score display to celebrate.
inline constexpr IntKey newModeChunks{"survivalcreatecount"};
inline constexpr IntKey bestKills{"killhighscore"};
/// Talks with a character of the new mode: "ahangar", "assassin", "doduk", "poetry" or "knight".
constexpr IntKey talks(std::string_view character) { return IntKey{character, "_npc"}; }
/// Rewards of the friendship board, as "dodukrew2".
constexpr FlagKey friendshipReward(std::string_view character, int tier) {
  return FlagKey{character, "rew", tier};
}

// The story.
inline constexpr IntKey mindBar{"barmind"};
inline constexpr IntKey heartBar{"barheart"};
inline constexpr IntKey angerBar{"baranger"};
inline constexpr IntKey goodMindChoices{"goodmindchoice"};
inline constexpr IntKey goodHeartChoices{"goodheartchoice"};
inline constexpr IntKey goodAngerChoices{"goodangerchoice"};
inline constexpr IntKey finalStoryBar{"bar"};
constexpr StringKey storyPath(int path) { return StringKey{"PATH", path}; }         ///< "G", "D", "B" or "R".
constexpr FlagKey ladanTrusted(int time) { return FlagKey{"ladan_choice", time}; }  ///< 1 or 2.
inline constexpr StringKey yazdanChoice{"yazdan_choice1"};                          ///< "t": Kian shot him.
inline constexpr StringKey samanChoice{"saman_choice"};                             ///< "t": he lives.
inline constexpr StringKey pooriaChoice{"pooria_choice1"};                          ///< "t": he lives.
inline constexpr StringKey raminChoice{"ramin_choice1"};  ///< "leave", "stay" or "kill".
// Who has been met: "-", and "--" further on.
inline constexpr StringKey khodayarMet{"khodayar"};
inline constexpr StringKey sasanMet{"sasan"};
inline constexpr StringKey farbodMet{"farbod"};

}  // namespace shabgard::keys
