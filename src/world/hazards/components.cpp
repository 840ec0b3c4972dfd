/*
 * Registers the hazards by name; AreaAttack is left out, being only the base that the traps and
 * blasts derive from.
 */
#include "platform/scene/registration.h"
#include "world/hazards/abyss.h"
#include "world/hazards/blasts.h"
#include "world/hazards/traps.h"

namespace shabgard {

void addHazardComponents(ComponentTypes& types) {
  types.add<Abyss>("Abyss");
  types.add<enemytrapdes>("enemytrapdes");
  types.add<enemytrap_sabet>("enemytrap_sabet");
  types.add<poisondmg>("poisondmg");
  types.add<MISSLE>("MISSLE");
  types.add<BOMBERCODE>("BOMBERCODE");
}

}  // namespace shabgard
