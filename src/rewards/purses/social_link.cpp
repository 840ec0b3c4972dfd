#include "rewards/purses/social_link.h"

#include "platform/net/web.h"
#include "platform/store/preferences.h"
#include "rewards/keys.h"
#include "rewards/purses/coin_manager.h"

namespace shabgard {

namespace {

struct SocialService {
  std::string_view letter;
  IntKey state;
};

constexpr SocialService kServices[] = {
    {"i", keys::instagramLink}, {"t", keys::telegramLink}, {"d", keys::discordLink}};
constexpr int kRewardDue = 1;

}  // namespace

void link::OpenWebsite(std::string url) {
  if (!url.empty()) openUrl(url);
}

void link::linked() {
  for (const SocialService& service : kServices) {
    if (service.letter != namelink || prefs().get(service.state) != kRewardDue) continue;
    prefs().add(service.state);
    if (auto* purses = find<CoinManager>()) purses->ADDCoincontactus();
  }
}

}  // namespace shabgard
