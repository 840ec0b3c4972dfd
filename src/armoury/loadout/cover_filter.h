#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// Lays out only those of its children whose cover is down: each child holds its cover, an object named
/// "Cover" that the loadout shows and hides, so a kind's colours show only for the weapon that they fit.
class CoverFilter : public Component {
 public:
  void lateUpdate() override;

  EXPOSE()
};

}  // namespace shabgard
