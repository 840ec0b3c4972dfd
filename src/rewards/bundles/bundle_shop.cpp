/*
 * Sells bundles for gems, and offers a random promotion from the menu. A purchase sets an owned
 * flag, raises the count of bundles, has the achievements judged and then hides the buttons of
 * everything owned.
 */
#include "rewards/bundles/bundle_shop.h"

#include "keys/flow.h"
#include "keys/rewards.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"
#include "rewards/achievements/quest_tracker.h"
#include "rewards/purses/spending.h"

namespace shabgard {

namespace {

constexpr int kBundles = 21, kEliteBundles = 7;
constexpr int kOlderMarks = 22;
constexpr int kOffers = 5;

}  // namespace

void bundle::BundleBUY(int a) { buy(keys::bundleBought(a)); }

void bundle::ELITEBUY(int a) { buy(keys::eliteBundleBought(a)); }

// What is owned is not sold again.
void bundle::buy(const FlagKey& owned) {
  // Ownership is tested first, so an owned bundle costs nothing. The price is whatever `howmuch`
  // last stored, so it has to be called before each purchase.
  if (prefs().isSet(owned) || !spend(keys::gems, b)) return errorsnd->play();
  prefs().setFlag(owned);
  successnd->play();
  prefs().add(keys::bundlesBought);
  // The count must be raised before this call, as the goals read the stored counter.
  if (auto* tracker = find<Quest_track>()) tracker->OnstartQuestGeneral();
  Onstart();
}

void bundle::Onstart() {
  for (int a = 0; a < kEliteBundles; ++a) {
    if (prefs().isSet(keys::eliteBundleBought(a))) bought_elite[a]->hide();
  }
  for (int a = 0; a < kBundles; ++a) {
    if (prefs().isSet(keys::bundleBought(a))) bought[a]->hide();
  }
}

void bundlepopUp::start() {
  bool allVeryHard = true;
  for (int mark = 1; mark <= kOlderMarks; ++mark)
    allVeryHard = allVeryHard && prefs().isSet(keys::olderHardFinish(mark));
  // One missing mark among 1 to 22 leaves the flag as it was; it is not cleared.
  if (allVeryHard) prefs().setFlag(keys::storyOnVeryHard);
  if (prefs().get(keys::gameRuns) <= 1) return;
  b = randomInt(0, kOffers);
  // The order here gives the drawn number its meaning, so it must agree with the offers' numbers
  // in the class.
  const Ref<Object> offers[kOffers] = {gold, contactus, rateus, powerup, wheel};
  offers[b]->show();
}

}  // namespace shabgard
