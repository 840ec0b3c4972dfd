/*
 * Hands the component types of the rewards to the table that the caller passes, each under a text
 * name spelled like its class, and registers the social service codes first. The headers included
 * here, such as those of the daily reward and the chest shop, only forward-declare Button, Image,
 * Sound and Text, so the platform includes supply the full types.
 */
#include "platform/audio/sound.h"
#include "platform/content/codes.h"
#include "platform/scene/registration.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/achievements/achievement_log.h"
#include "rewards/achievements/earned_mark.h"
#include "rewards/achievements/gem_achievements.h"
#include "rewards/achievements/hard_finish.h"
#include "rewards/achievements/quest_tracker.h"
#include "rewards/bundles/bundle_shop.h"
#include "rewards/challenges/challenge_holder.h"
#include "rewards/challenges/daily_panel.h"
#include "rewards/chests/chest_shop.h"
#include "rewards/ladders/daily_reward.h"
#include "rewards/ladders/event_track.h"
#include "rewards/ladders/horde_track.h"
#include "rewards/purses/banner_pieces.h"
#include "rewards/purses/coin_manager.h"
#include "rewards/purses/social_link.h"
#include "rewards/shop/store_main.h"
#include "rewards/unlocks/unlock_hint.h"

namespace shabgard {

void addRewardsComponents(ComponentTypes& types) {
  registerCodes("social service", serviceLetters());
  // The rows run alphabetically by name, ignoring case, and not by inheritance: Event_Rew is added
  // ahead of StoreMain, the class it derives from. A new component needs its header above and a
  // row here.
  types.add<bundle>("bundle");
  types.add<bundlepopUp>("bundlepopUp");
  types.add<Challenge>("Challenge");
  types.add<CHEST_MNG>("CHEST_MNG");
  types.add<CoinManager>("CoinManager");
  types.add<DAILY_CH>("DAILY_CH");
  types.add<EarnedMark>("EarnedMark");
  types.add<Event_Rew>("Event_Rew");
  types.add<gem_challenge>("gem_challenge");
  types.add<gem_counter>("gem_counter");
  types.add<horde_rew>("horde_rew");
  types.add<link>("link");
  types.add<pieceinventory>("pieceinventory");
  types.add<Quest_done>("Quest_done");
  types.add<Quest_track>("Quest_track");
  types.add<reward_daily>("reward_daily");
  types.add<StoreMain>("StoreMain");
  types.add<UnlockHint>("UnlockHint");
  types.add<vh_reward>("vh_reward");
}

}  // namespace shabgard
