/*
 * Hands the camp's concrete components to the type registry, each under a name spelled like its
 * class. CampBuilding and ChallengeBuilding are absent because they are abstract, so only the
 * screens derived from them can be created. A new component needs both its header among the
 * includes and an entry in addCampComponents, since add takes the type as a template argument.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/camp/buildings.h"
#include "progression/camp/camp_manager.h"
#include "progression/camp/decorations.h"
#include "progression/camp/materials.h"
#include "progression/camp/resource_shop.h"
#include "progression/duel/card_duel.h"

namespace shabgard {

void addCampComponents(ComponentTypes& types) {
  types.add<BaseMaterials>("BaseMaterials");
  types.add<materialshower>("materialshower");
  types.add<MaterialManager>("MaterialManager");
  types.add<RESOURCESHOP>("RESOURCESHOP");
  types.add<CAMPMANAGER>("CAMPMANAGER");
  types.add<BaseLevelLoader>("BaseLevelLoader");
  types.add<campcosmeticshop>("campcosmeticshop");
  types.add<campcosmeticshower>("campcosmeticshower");
  types.add<mainhall_camp>("mainhall_camp");
  types.add<blacksmith_camp>("blacksmith_camp");
  types.add<tailor_camp>("tailor_camp");
  types.add<hunter_camp>("hunter_camp");
  types.add<magic_camp>("magic_camp");
  types.add<quest_giver>("quest_giver");
  types.add<cardManager>("cardManager");
}

}  // namespace shabgard
