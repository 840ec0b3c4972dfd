#pragma once

#include <array>
#include <string_view>

/// The paths and fixed replies on which the game and its web server agree.
namespace shabgard::protocol {

inline constexpr const char* kLoginPath = "loginyib.php";
inline constexpr const char* kSignUpPath = "signupyib.php";
inline constexpr const char* kUploadPath = "Setinfoyib.php";
inline constexpr const char* kGlobalGoalPath = "getPlayersglobal_yib.php";

/// The record's numbers, then each of its four lists.
inline constexpr std::array kRestorePaths = {"getinfoyib.php", "getinfoyib2.php", "getinfoyib3.php",
                                             "getinfoyib4.php", "getinfoyib5.php"};

struct BoardPaths {
  const char* rows;
  const char* ownRank;
};
inline constexpr std::array<BoardPaths, 5> kBoardPaths = {{
    {"getPlayers_yib.php", "getCPlayers_yib.php"},
    {"getPlayers2_yib.php", "getCPlayers1_yib.php"},
    {"getPlayers3_yib.php", "getCPlayers2_yib.php"},
    {"getPlayers4_yib.php", "getCPlayers3_yib.php"},
    {"getPlayers5_yib.php", "getCPlayers4_yib.php"},
}};

inline constexpr std::string_view kLoggedIn = "success";

/// The shortest values that a sign-up may have, as `textLength` counts.
inline constexpr size_t kShortestName = 4, kShortestPassword = 6, kShortestEmail = 6;

}  // namespace shabgard::protocol
