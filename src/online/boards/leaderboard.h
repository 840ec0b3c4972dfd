#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace shabgard {

struct BoardRow;
class getuserinfo;
class Text;

/// One leaderboard: when it is first shown it asks for the server's ranking and for the player's own place,
/// and builds a row for each listed player. The server decides what is ranked and in which order.
class LeaderboardTab : public Component {
 public:
  std::string url, personalurl;    ///< Of the rows, and of the player's own place.
  Ref<getuserinfo> getinfo;        ///< Holds the titles, banners and face pictures.
  Template itemObj;                ///< One row.
  Ref<Object> parent;              ///< Takes the rows.
  List<std::string> PersonalInfo;  ///< The reply, cut into rows.
  Ref<Text> ranktxt;               ///< The player's own place.
  List<Picture> cuppicture;        ///< Of the first three places.
  Ref<Object> loader;
  std::string bundletxt;          ///< The look list of the row last built.
  List<Material> helmetmaterial;  ///< A helmet takes one of these at random.

  void start() override;

  /// Ask for the rows, and for the player's own place.
  void getdata();
  void getpersonaldata();
  /// Builds the rows of a reply. A malformed one is left out, and its place with it.
  void splitPersonalData(std::string data);
  /// Shows the place in an own-rank reply.
  void split(std::string text);

  EXPOSE(url, personalurl, getinfo, itemObj, parent, PersonalInfo, ranktxt, cuppicture, loader, bundletxt,
         helmetmaterial, getdata, getpersonaldata, splitPersonalData, split)

 protected:
  explicit LeaderboardTab(int board);

 private:
  bool canShow(const BoardRow& row) const;
  void addRow(const BoardRow& row, int position);

  int board_;
};

template <int Board>
class NumberedLeaderboard : public LeaderboardTab {
 public:
  NumberedLeaderboard() : LeaderboardTab(Board) {}
};

using leaderboard = NumberedLeaderboard<0>;   ///< Kills.
using leaderboard1 = NumberedLeaderboard<1>;  ///< Hero level.
using leaderboard2 = NumberedLeaderboard<2>;  ///< Daily challenges.
using leaderboard3 = NumberedLeaderboard<3>;  ///< Horde score.
using leaderboard4 = NumberedLeaderboard<4>;  ///< Rush score.

}  // namespace shabgard
