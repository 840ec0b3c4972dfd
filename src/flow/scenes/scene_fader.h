#pragma once

#include "platform/core/curve.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;

/// Fades its scene in from black and is the way out of it: a scene change forgets the checkpoint, passes
/// the gate of a level pack if the scene has one, and goes through the loading screen.
class SceneFader : public Component {
 public:
  /// Set: leaving drops the checkpoint holder. Cleared: the holder stays. Neither: there is no leaving.
  Flag checkpointisactive = true;
  /// Set where the way on leads into that level pack; only the first one set counts.
  Flag lvlbuy1, lvlbuy2, lvlbuy3, lvlbuy4;
  Ref<Image> img;         ///< Covers the screen during the fade.
  Curve curve;            ///< The cover's opacity by the seconds left.
  std::string scenename;  ///< The target of the last scene change.

  std::string url;  ///< Where the backup record is posted.
  /// The four lists of the record last posted.
  std::string chestitemname, lvlbuyname, bundlename, seasonalname;

  SceneFader();
  void start() override;
  /// Posts the backup record every few seconds, until it finds nobody signed in. In backup_upload.cpp.
  Routine ersal();

  /// Leaves for `scene`.
  void fadeto(std::string scene);
  /// Has the loading screen load `scenename`, or the pack shop in its place.
  void fadeout();
  /// Lets the checkpoint holder outlive the next scene change.
  void checkpointchanger() { checkpointisactive = false; }
  /// Chooses the story stage that the camp shows next.
  void baseloader(int stage);
  void Exitgame();

  EXPOSE(checkpointisactive, lvlbuy1, lvlbuy2, lvlbuy3, lvlbuy4, img, curve, scenename, url, chestitemname,
         lvlbuyname, bundlename, seasonalname, ersal, fadeto, fadeout, checkpointchanger, baseloader,
         Exitgame)

 private:
  Routine fadein();
  bool gateIsShut() const;
};

/// Forgets where the hero would resume, if a level has left that behind.
void dropCheckpointHolder();

}  // namespace shabgard
