/*
 * Fills two texts with the stored piece counts, both through the "owned" sentence with the number
 * as n. A count that changes later shows when OnStart runs again.
 */
#include "rewards/purses/banner_pieces.h"

#include "keys/rewards.h"
#include "platform/content/sentences.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {

void pieceinventory::OnStart() {
  bannerpiece->setText(sentence("rewards/texts", "owned", {{"n", toText(prefs().get(keys::bannerPieces))}}));
  bannerpiece1->setText(
      sentence("rewards/texts", "owned", {{"n", toText(prefs().get(keys::secondBannerPieces))}}));
}

}  // namespace shabgard
