/*
 * Registers the components of the finds by name, along with the codes that a pick-up's type may
 * hold.
 */
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/content/codes.h"
#include "platform/render/light.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/finds/album.h"
#include "world/finds/hidden_item.h"
#include "world/finds/inventory.h"
#include "world/finds/pickups.h"

namespace shabgard {

void addFindComponents(ComponentTypes& types) {
  // ITEM_GIVER::triggerBegin() has a branch for each of these two; a third code would need its own
  // there, or the pick-up would vanish and give nothing.
  registerCodes("pickup", {"ammo", "health"});
  types.add<collectable>("collectable");
  types.add<Collecting_item>("Collecting_item");
  types.add<FIND_COLLECTABLE>("FIND_COLLECTABLE");
  types.add<INVENTORY>("INVENTORY");
  types.add<pickupItem>("pickupItem");
  types.add<ITEM_GIVER>("ITEM_GIVER");
  types.add<inventorycheck>("inventorycheck");
  types.add<Coin>("Coin");
}

}  // namespace shabgard
