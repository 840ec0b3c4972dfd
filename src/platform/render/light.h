#pragma once

#include "platform/render/drawable.h"

namespace shabgard {

/// A round glow that is added to all that lies beneath it. With no radius it is the scene's ambient light
/// instead, which multiplies everything lit.
class Light : public Drawable {
 public:
  static constexpr int kUsualOrder = 40;

  Color color;
  float intensity = 1;
  float radius = 0;
  float flicker = 0;  ///< The share of the intensity that wavers.
  float fade = 0;     ///< When set, it dies down over this many seconds from each enabling.

  Light() { order = kUsualOrder; }
  void enable() override;
  void paint(const Painter& painter) override;

  /// The colour as it is now, with intensity, flicker and fade.
  Color shine() const;

  EXPOSE_DERIVED(Drawable, color, intensity, radius, flicker, fade)

 private:
  double litAt_ = 0;
};

/// All ambient lights together; white when there is none.
Color ambientLight();

}  // namespace shabgard
