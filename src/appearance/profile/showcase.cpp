#include "appearance/profile/showcase.h"

#include "keys/appearance.h"
#include "platform/render/sprite.h"
#include "platform/scene/registration.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

// In the small units of the showcase's stages.
constexpr Vec2 kNearScale{178, 178}, kNearPlace{-178, -1486};
constexpr Vec2 kFarScale{100, 100}, kFarPlace{-64, -579};
constexpr Vec2 kBigBanner{183, 186}, kSmallBanner{103, 106};

}  // namespace

// The account lies above the look, so its component is known here by its name alone.
void size_change::start() { getinfo = findFirst("getuserinfo"); }

void size_change::BIGGER() { pl->setLocalPose(kNearPlace, 0, kNearScale); }
void size_change::Smaller() { pl->setLocalPose(kFarPlace, 0, kFarScale); }
void size_change::banner_BIG() { banner->setScale(kBigBanner); }
void size_change::banner_SMALL() { banner->setScale(kSmallBanner); }

void size_change::nickname_Set() {
  const int title = prefs().get(keys::playerTitle);
  if (!getinfo) return;
  const auto& titles = readField<List<std::string>>(*getinfo, "nick1");
  if (titles.has(title)) nicknameshowcase->setText(titles[title]);
}

void size_change::BackgroundChange() {
  a = back.has(a + 1) ? a + 1 : 0;
  dress(backbase, back, a);
}

}  // namespace shabgard
