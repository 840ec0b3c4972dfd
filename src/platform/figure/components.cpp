/*
 * Registers the figure facility's types under the names given here, for `addPlatformComponents` to
 * include.
 */
#include "platform/figure/figure.h"
#include "platform/figure/sway.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addFigureComponents(ComponentTypes& types) {
  types.add<Figure>("Figure");
  types.add<Sway>("Sway");
}

}  // namespace shabgard
