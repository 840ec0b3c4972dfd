#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// Tells how many pieces of the two collectable banners the player owns.
class pieceinventory : public Component {
 public:
  Ref<Text> bannerpiece;
  Ref<Text> bannerpiece1;

  /// Writes both counts.
  void OnStart();

  EXPOSE(bannerpiece, bannerpiece1, OnStart)
};

}  // namespace shabgard
