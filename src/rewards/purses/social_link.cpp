/*
 * Looks a button's service up by its letter in one table of stored states and addresses.
 * OpenWebsite opens the page, and linked pays through the scene's CoinManager when the stored
 * state is exactly 1.
 */
#include "rewards/purses/social_link.h"

#include "keys/rewards.h"
#include "platform/net/web.h"
#include "platform/store/preferences.h"
#include "rewards/purses/coin_manager.h"

namespace shabgard {

namespace {

struct SocialService {
  std::string_view letter;
  IntKey state;
  std::string_view address;  ///< A setting of the build.
};

constexpr SocialService kServices[] = {{"i", keys::instagramLink, SHABGARD_INSTAGRAM},
                                       {"t", keys::telegramLink, SHABGARD_TELEGRAM},
                                       {"d", keys::discordLink, SHABGARD_DISCORD}};
constexpr int kRewardDue = 1;

}  // namespace

std::vector<std::string_view> serviceLetters() {
  std::vector<std::string_view> letters;
  for (const SocialService& service : kServices) letters.push_back(service.letter);
  return letters;
}

void link::OpenWebsite(std::string url) {
  for (const SocialService& service : kServices) {
    // An address given by the caller wins over the table's. A letter that matches no row leaves
    // url empty, so nothing opens.
    if (url.empty() && service.letter == namelink) url = service.address;
  }
  if (!url.empty()) openUrl(url);
}

void link::linked() {
  for (const SocialService& service : kServices) {
    if (service.letter != namelink || prefs().get(service.state) != kRewardDue) continue;
    // Moves the state on from 1, so that a second call finds no reward due.
    prefs().add(service.state);
    if (auto* purses = find<CoinManager>()) purses->ADDCoincontactus();
  }
}

}  // namespace shabgard
