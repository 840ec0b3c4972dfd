#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Animator;
class Image;
class Text;

/// The dialogue screen's keeper of the three trait bars: mind, heart and anger. Answers move the bars
/// through it, and it marks characters as met.
class dialogsystem : public Component {
 public:
  Ref<Animator> an;
  Ref<Text> redfaction, greenfaction, bluefaction;  ///< Flash the last change of mind, heart and anger.
  Ref<Text> redfactionshower, greenfactionshower, bluefactionshower;  ///< Show their values.
  List<Ref<Image>> gauges;                                            ///< Are filled to their values.
  List<Ref<Image>> fellingicon;                                       ///< Are coloured when they stand high.
  Flag onstart = true;                                                ///< The dialogue opens by itself.
  int high = 0, low = 0;    ///< The amounts of the last raise and the last lowering.
  int a = 0, b = 0, c = 0;  ///< Mind, heart and anger, as last read.

  void start() override;
  void update() override;

  void startdial();
  /// Sets a trigger of the dialogue's animation.
  void answer(std::string_view trigger);

  // A lowering adds its amount, which is negative. A raise counts a good choice, even on a full bar.
  void mindlow(int amount) { lower(Trait::Mind, amount); }
  void heartlow(int amount) { lower(Trait::Heart, amount); }
  void angerlow(int amount) { lower(Trait::Anger, amount); }
  void mindhigh(int amount) { raise(Trait::Mind, amount); }
  void hearthigh(int amount) { raise(Trait::Heart, amount); }
  void angerhigh(int amount) { raise(Trait::Anger, amount); }

  /// Hands over Yazdan's old gun.
  void gunchng();
  // Each marks that character as met.
  void khodayar();
  void sasan();
  void farbod();

  EXPOSE(an, redfaction, greenfaction, bluefaction, redfactionshower, greenfactionshower, bluefactionshower,
         gauges, fellingicon, onstart, high, low, a, b, c, startdial, answer, mindlow, heartlow, angerlow,
         mindhigh, hearthigh, angerhigh, gunchng, khodayar, sasan, farbod)

 private:
  enum Trait { Mind, Heart, Anger };

  void readBars();
  void lower(Trait trait, int amount);
  void raise(Trait trait, int amount);
  Routine hideFlashes(int change);

  int changes_ = 0;
};

/// Switches a dialogue's animation to the branch of an answer, or to its end.
class DIALCHANGER : public Component {
 public:
  Ref<Animator> an;

  void D1() { trigger("D1"); }
  void D2() { trigger("D2"); }
  void D3() { trigger("D3"); }
  void END() { trigger("END"); }

  EXPOSE(an, D1, D2, D3, END)

 private:
  void trigger(std::string_view name);
};

}  // namespace shabgard
