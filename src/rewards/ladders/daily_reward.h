#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace shabgard {

class Button;
class Image;
class Sound;
class Text;

/// The daily reward ladder's claim button: 100 steps of coins, gems and items, one claim a waiting period,
/// counted on the wall clock from the claim before. A marker lights for every step claimed.
class reward_daily : public Component {
 public:
  float mstowait = 5000;       ///< The waiting period, in milliseconds.
  int a = 0;                   ///< The step that the next claim pays, as the last redraw read it.
  List<Ref<Image>> donegreen;  ///< A marker a step.
  Ref<Sound> Gold;             ///< Played at each claim.
  Ref<Button> UiSpinButton;    ///< The button on this object.
  Ref<Text> UiSpinButtonText;  ///< Its label: the first text on it or below.

  void start() override;
  void update() override;

  /// Pays the next step.
  void RewClick();
  /// Whether the waiting period has run out; it then says so on the label.
  bool isWheelReady();
  /// Lights the markers of the steps claimed.
  void Onstart();

  EXPOSE(mstowait, a, donegreen, Gold, UiSpinButton, UiSpinButtonText, RewClick, isWheelReady, Onstart)

 private:
  /// Seconds still to wait; below zero once the claim is ready.
  float secondsLeft() const;
  void showCountdown(float seconds);

  std::uint64_t lastWheelSpinned = 0;  ///< Wall-clock ticks of the last claim.
};

}  // namespace shabgard
