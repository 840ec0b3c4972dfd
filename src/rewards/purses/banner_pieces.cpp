#include "rewards/purses/banner_pieces.h"

#include "keys/rewards.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {

void pieceinventory::OnStart() {
  constexpr std::string_view kOwned = "دارایی : ";
  bannerpiece->setText(concat(kOwned, prefs().get(keys::bannerPieces)));
  bannerpiece1->setText(concat(kOwned, prefs().get(keys::secondBannerPieces)));
}

}  // namespace shabgard
