#pragma once

#include "online/protocol/endpoints.h"
#include "platform/net/web.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The goal that all players share. When it is first shown to a signed-in player it asks the server, fills
/// its bar with everybody's contributions, and stores the gifts that the reply hands out.
class leaderboard_global : public Component {
 public:
  std::string url = serverAddress(protocol::kGlobalGoalPath);
  Template itemObj;                ///< Copied once for each row.
  Ref<Object> baseobj;             ///< The panel's body, which takes the copies.
  Ref<Object> errorobj;            ///< Shown in its place to a player who is not signed in.
  List<std::string> PersonalInfo;  ///< The reply, cut into rows.
  Ref<Image> filler;               ///< The bar.
  int all = 0;                     ///< The sum of the contributions.
  float count = 0;                 ///< The target.
  /// Of the row last read: its gift's key and value, and its two texts; cut, and as they came.
  List<std::string> word1, word2;
  std::string bundletxt, bundletxt1;
  Ref<Object> loader;
  Ref<Text> textmatn, textdone;  ///< What the goal is, and how far it has come.

  void start() override;
  void update() override;

  void getdata();
  /// Reads the rows of a reply; a malformed one is left out.
  void splitPersonalData(std::string data);

  EXPOSE(url, itemObj, baseobj, errorobj, PersonalInfo, filler, word1, word2, all, count, bundletxt,
         bundletxt1, loader, textmatn, textdone, getdata, splitPersonalData)

 private:
  void readRow(std::string_view row);
};

}  // namespace shabgard
