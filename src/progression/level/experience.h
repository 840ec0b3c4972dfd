#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The hero's experience bar in a level. Kills, dashes and finds fill it; a full bar raises the hero's
/// level in the next frame and pays a skill point.
class levelsystem : public Component {
 public:
  Ref<Object> onkilllevelupshower;  ///< Shown at every gain; it hides itself.
  Ref<Image> levelfill;             ///< The bar.
  int a = 0;                        ///< The hero's level.
  float b = 0;                      ///< The bar's value, which may pass 1.
  Template levelupscreen;

  void start() override;
  void update() override;

  // A kill on each difficulty, from easy to "X".
  void levelupenemykillez();
  void levelupenemykill();
  void levelupenemykillhard();
  void levelupenemykillveryhard();
  void levelupenemykillveryhardX();

  void levelupdash();
  void levelupshield();
  void leveluphiddenitem();
  /// A whole level's worth.
  void levelup();

  EXPOSE(onkilllevelupshower, levelfill, a, b, levelupscreen, levelupenemykillez, levelupenemykill,
         levelupenemykillhard, levelupenemykillveryhard, levelupenemykillveryhardX, levelupdash,
         levelupshield, leveluphiddenitem, levelup)

 private:
  struct Gain;

  void gain(const Gain& gain);
  void setBar(float value);
  void applyStoneBonuses();
};

/// Writes the level-up screen's two lines: the new level, and a hint at what it has opened.
class levelshow : public Component {
 public:
  Ref<Text> text;
  Ref<Text> text1;

  void update() override;

  EXPOSE(text, text1)
};

}  // namespace shabgard
