/*
 * Ages an appearing object in `update`, and eases its offset, size and opacity from that age in
 * `restyle`.
 */
#include "platform/ui/fade.h"

#include <algorithm>

#include "platform/clock/game_time.h"
#include "platform/ui/layout/placement.h"

namespace shabgard {

void Appear::update() {
  age_ += gameTime().realFrameTime();
  if (stay <= 0 || age_ < stay + 2 * seconds) return;
  object().hide();
  if (removes) object().destroy();
}

void Appear::restyle(Placed& placed) const {
  // Leaving mirrors entering. With 0.2 seconds and a stay of 1, age 1.3 counts as 0.1, which eases
  // to 0.875.
  const float shownFor = stay > 0 ? std::min(age_, stay + 2 * seconds - age_) : age_;
  if (shownFor >= seconds) return;
  const float missing = 1 - clamp01(shownFor / seconds);
  const float eased = 1 - missing * missing * missing;
  const float size = mix(scale, 1.0f, eased);
  placed.frame = placed.frame * Affine::of(from * (1 - eased), 0, {size, size});
  placed.tint.a *= eased;
}

}  // namespace shabgard
