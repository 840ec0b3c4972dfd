#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Button;
class Image;

/// The rage button. The fill of its image is the meter, which hits given and taken fill; a press on the full
/// meter makes the hero stronger and faster for a few seconds.
class RAGECOUNTER : public Component {
 public:
  Ref<Object> UiIndicator;       ///< Shown during the rage.
  Ref<Object> UiIndicatorflash;  ///< Shown from when the meter is full.
  float a = 7;                   ///< Seconds of rage.
  float b = 0.0004f;             ///< The share of the meter for each hit taken,
  float c = 0.014f;              ///< and for each hit landed.

  void AddOnTakeDamage() { addToMeter(b); }
  void AddOnDamageDone() { addToMeter(c); }
  void AddOnFull() { addToMeter(1); }
  Routine RAGEACTIVATE();

  void wake() override;
  void update() override;

  EXPOSE(UiIndicator, UiIndicatorflash, a, b, c, AddOnTakeDamage, AddOnDamageDone, AddOnFull, RAGEACTIVATE)

 private:
  void addToMeter(float share);
  void emptyMeter();

  Ref<Image> meter_;
  Ref<Button> button_;
};

/// Each feeds the scene's rage meter, if it has one.
void countHitTaken();
void countHitLanded();

}  // namespace shabgard
