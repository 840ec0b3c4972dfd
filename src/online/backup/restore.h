#pragma once

#include <array>

#include "online/protocol/endpoints.h"
#include "platform/net/web.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// What a wearable part puts on the head. Content names the part.
struct HeadPiece : Picture {
  static HeadPiece fromContent(const Node& part);
};

/// Brings the signed-in player's backup record back into the store, when its scene starts and after a login,
/// and tells nobody. It also holds the titles, banners and face pictures that other players are shown with.
class getuserinfo : public Component {
 public:
  /// Where the record's numbers and each of its four lists are asked for.
  std::string url = address(0), url2 = address(1), url3 = address(2), url4 = address(3), url5 = address(4);

  List<Picture> pictures1;  ///< Banners.
  /// Hair, beards, whites and irises of the eyes, noses, ears and brows.
  List<Picture> hair, rish, eyeb, eyef, damagh, ear, abro;
  List<HeadPiece> helmet, helmetmat;  ///< Helmets and their colour masks.
  List<HeadPiece> tatto;
  List<std::string> nick1;  ///< Titles.
  Ref<Image> userProfile1;  ///< Shows the record's banner.
  Ref<Text> userProfile2;   ///< Shows the record's title.

  /// The replies last handled, whole and cut into values.
  std::string chestopentxt, lvlbuytxt, bundletxt, seasonaltxt;
  List<std::string> info, chestopen, lvlbuy, bundle, seasonal;
  bool isitdone = false;  ///< A restore has handled its replies in this scene.
  Ref<Object> errormsg;   ///< Shown when the first request fails.

  void start() override { ersal(); }

  /// Restores the account that has just logged in, whatever this device holds.
  void onlogin();
  /// Starts a restore if one is due, in place of any that is running.
  void ersal();
  bool restoring() const { return restore_.running(); }

  /// Stores the reply with the numbers. False if it is neither a record nor the word that there is none.
  bool splitData(std::string data);
  /// Each stores the reply with one list, unless it is too short.
  void splitData2(std::string data);
  void splitData3(std::string data);
  void splitData4(std::string data);
  void splitData5(std::string data);

  EXPOSE(url, url2, url3, url4, url5, pictures1, hair, rish, eyeb, eyef, damagh, ear, abro, helmet, helmetmat,
         tatto, nick1, userProfile1, userProfile2, chestopentxt, lvlbuytxt, bundletxt, seasonaltxt, info,
         chestopen, lvlbuy, bundle, seasonal, isitdone, errormsg, onlogin, ersal, splitData, splitData2,
         splitData3, splitData4, splitData5)

 private:
  using Replies = std::array<Reply, protocol::kRestorePaths.size()>;

  static std::string address(size_t request) { return serverAddress(protocol::kRestorePaths[request]); }
  Routine fetchRecord(std::string account);
  void apply(const Replies& replies);

  Routine restore_;
};

}  // namespace shabgard
