/*
 * Keeps a value within its limits and mirrors it in a fill and a handle. Setting the same value
 * again fires nothing.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/core/strings.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/touch/touches.h"

namespace shabgard {

void Slider::setValue(float wanted) {
  wanted = std::max(min, std::min(wanted, max));
  if (wanted == value) return;
  value = wanted;
  changed.fire(toText(value));
}

void Slider::fingerMove(const Finger& finger) {
  // From 0 to 10, a finger a quarter of the width left of the middle gives 0.75, so 7.5.
  if (interactive) setValue(mix(min, max, 0.5f - finger.at.x / finger.size.x));
}

void Slider::lateUpdate() {
  const float share = clamp01((value - min) / (max - min));
  fill->setFill(share);
  if (!handle) return;
  if (const auto placed = placeOnScreen(object(), touches().screenSize())) {
    handle->setLocalPosition({(0.5f - share) * placed->size.x, 0});
  }
}

}  // namespace shabgard
