#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/challenges/challenge_holder.h"
#include "rewards/challenges/daily_panel.h"
#include "rewards/chests/chest_shop.h"
#include "rewards/purses/banner_pieces.h"
#include "rewards/purses/coin_manager.h"
#include "rewards/purses/social_link.h"
#include "rewards/shop/store_main.h"
#include "rewards/unlocks/unlock_hint.h"

namespace shabgard {

void addRewardsComponents(ComponentTypes& types) {
  types.add<CHEST_MNG>("CHEST_MNG");
  types.add<Challenge>("Challenge");
  types.add<CoinManager>("CoinManager");
  types.add<DAILY_CH>("DAILY_CH");
  types.add<link>("link");
  types.add<pieceinventory>("pieceinventory");
  types.add<StoreMain>("StoreMain");
  types.add<UnlockHint>("UnlockHint");
}

}  // namespace shabgard
