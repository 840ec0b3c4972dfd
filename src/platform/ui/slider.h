#pragma once

#include "platform/ui/image.h"
#include "platform/ui/pointer.h"

namespace shabgard {

/// A value from `min` at the right to `max` at the left, shown as a fill and set by a finger.
class Slider : public PointerTarget {
 public:
  float value = 0;
  float min = 0;
  float max = 1;
  bool interactive = true;
  Ref<Image> fill;
  Ref<Object> handle;  ///< Anchored at the middle; it is moved along the box.
  Event changed;       ///< Passes the value.

  void setValue(float wanted);

  void fingerDown(const Finger& finger) override { fingerMove(finger); }
  void fingerMove(const Finger& finger) override;
  bool keepsDrags() const override { return interactive; }
  void lateUpdate() override;

  EXPOSE(value, min, max, interactive, fill, handle, changed, setValue)
};

}  // namespace shabgard
