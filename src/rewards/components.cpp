#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/text.h"
#include "rewards/purses/banner_pieces.h"
#include "rewards/purses/coin_manager.h"
#include "rewards/purses/social_link.h"
#include "rewards/shop/store_main.h"
#include "rewards/unlocks/unlock_hint.h"

namespace shabgard {

void addRewardsComponents(ComponentTypes& types) {
  types.add<CoinManager>("CoinManager");
  types.add<link>("link");
  types.add<pieceinventory>("pieceinventory");
  types.add<StoreMain>("StoreMain");
  types.add<UnlockHint>("UnlockHint");
}

}  // namespace shabgard
