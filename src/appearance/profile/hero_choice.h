#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// Shows the chosen one of the 35 hero skins.
class skinshow : public Component {
 public:
  /// In the order of the skins' numbers.
  Ref<Object> skinf1, skin1, skin2, skin3, skin4, skin5, skin6, skin7, skin8, skin9, skin10, skin11, skin12,
      skin13, skinf2, skinf3, skinf4, skinf5, skinb1, skinb2, skin14, skin15, skin16, skin17, skin18, skin19,
      skinb3, skinb4, skinb5, skinb6, skinr1, skinr2, skinr3, skin20, skin21;

  void start() override;

  EXPOSE(skinf1, skin1, skin2, skin3, skin4, skin5, skin6, skin7, skin8, skin9, skin10, skin11, skin12,
         skin13, skinf2, skinf3, skinf4, skinf5, skinb1, skinb2, skin14, skin15, skin16, skin17, skin18,
         skin19, skinb3, skinb4, skinb5, skinb6, skinr1, skinr2, skinr3, skin20, skin21)
};

/// Shows the portrait of the chosen hero skin.
class skinpicshow : public Component {
 public:
  List<Picture> skin;
  Ref<Image> userProfile;
  int a = 0;  ///< The skin last shown.

  void start() override;

  EXPOSE(skin, userProfile, a)
};

/// The buttons that choose one of the five hero models.
class OnClick : public Component {
 public:
  Ref<Text> ch1, ch2, ch3, ch4, ch5;  ///< Their labels.

  void p1() { choose(1); }
  void p2() { choose(2); }
  void p3() { choose(3); }
  void p4() { choose(4); }
  void p5() { choose(5); }

  EXPOSE(ch1, ch2, ch3, ch4, ch5, p1, p2, p3, p4, p5)

 private:
  void choose(int model);
};

/// Keeps the chosen hero model and its view shown, and the other four hidden.
class CHSelect : public Component {
 public:
  Ref<Object> player1, player2, player3, player4, player5;
  Ref<Object> cam1, cam2, cam3, cam4, cam5;

  void update() override;

  EXPOSE(player1, player2, player3, player4, player5, cam1, cam2, cam3, cam4, cam5)
};

/// The choice among the three skins of the quest hero, who stars in the storyteller's tales.
class questmanskinshow : public Component {
 public:
  Ref<Object> skin1, skin2, skin3;

  void skinset1();
  void skinset2();
  void skinset3();

  void start() override;

  EXPOSE(skin1, skin2, skin3, skinset1, skinset2, skinset3)
};

/// Places the quest hero, in his chosen skin, in a level.
class questmanplshow : public Component {
 public:
  Ref<Object> parent;       ///< Where he appears.
  List<Template> skin;      ///< One hero for each skin.
  int a = 0;                ///< The skin placed.
  int b = 0;                ///< 1 gives him the animation controller
  std::string animatename;  ///< of this name,
  int c = 0;                ///< and 1 here doubles his size.
  int rot = 0;              ///< 180 makes him face left.

  void start() override;

  EXPOSE(parent, skin, a, b, animatename, c, rot)
};

}  // namespace shabgard
