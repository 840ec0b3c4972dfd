#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;

/// The large picture of the chosen weapon of one kind on the loadout screen, in its colours, sized and
/// turned to fill the frame: guns lie flat, most swords stand on their point.
class weaponshoweronstore : public Component {
 public:
  std::string weaponpage = "rifle";  ///< "rifle", "pistol" or "sword"; any other shows nothing new.
  Ref<Image> weapon;
  List<Picture> w1R, w2P, w3S;         ///< By model.
  List<Material> wRMat, wPMat, wSMat;  ///< By colour id.
  int a = 0;                           ///< The model drawn last.
  int b = 0;                           ///< The colour id drawn last.

  /// Draws the page's weapon from the store.
  void ONSTRT();
  /// Turns to another page, which shows at the next `ONSTRT`.
  void Change(const std::string& page) { weaponpage = page; }

  void start() override { ONSTRT(); }

  EXPOSE(weaponpage, weapon, w1R, w2P, w3S, wRMat, wPMat, wSMat, a, b, ONSTRT, Change)
};

}  // namespace shabgard
