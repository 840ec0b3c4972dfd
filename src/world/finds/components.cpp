#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/render/light.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/finds/album.h"
#include "world/finds/hidden_item.h"
#include "world/finds/inventory.h"

namespace shabgard {

void addFindComponents(ComponentTypes& types) {
  types.add<collectable>("collectable");
  types.add<Collecting_item>("Collecting_item");
  types.add<FIND_COLLECTABLE>("FIND_COLLECTABLE");
  types.add<INVENTORY>("INVENTORY");
}

}  // namespace shabgard
