#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// Shows how far the ship still has to fly: the metres to the dock, and a bar that fills on the way.
class FlightDistance : public Component {
 public:
  Ref<Object> dock;
  Ref<Text> metres;  ///< What is left, one unit of the world to the metre.
  Ref<Image> bar;    ///< Empty at the start, full at the dock.

  void update() override;

  EXPOSE(dock, metres, bar)

 private:
  float start_ = -1;  ///< The way from the start to the dock.
};

}  // namespace shabgard
