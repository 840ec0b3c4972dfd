/*
 * Carries the choices of hero skin, hero model and quest hero skin through the preference store:
 * buttons write a number, and the display components read it back. Most of them read it once, in
 * start(), so a later choice shows when they next start. CHSelect reads on each update and follows
 * a new model at once.
 */
#include "appearance/profile/hero_choice.h"

#include "hero/spawn/spawner.h"
#include "keys/appearance.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/shop/selection_labels.h"

namespace shabgard {
namespace {

constexpr int kModels = 5;

/// An index outside the list changes nothing.
void showOnly(const List<Ref<Object>>& objects, int index) {
  // Checked before the loop, which would otherwise hide every object, as no position would match.
  if (!objects.has(index)) return;
  for (int each = 0; each < objects.count(); ++each) objects[each]->setActive(each == index);
}

}  // namespace

void skinshow::start() {
  // The position in this list is the stored number: 0 is skinf1, 14 is skinf2 and 20 is skin14.
  // Reordering it would change the skin that an existing save shows.
  showOnly({skinf1, skin1,  skin2,  skin3,  skin4,  skin5,  skin6,  skin7,  skin8,  skin9,  skin10, skin11,
            skin12, skin13, skinf2, skinf3, skinf4, skinf5, skinb1, skinb2, skin14, skin15, skin16, skin17,
            skin18, skin19, skinb3, skinb4, skinb5, skinb6, skinr1, skinr2, skinr3, skin20, skin21},
           prefs().get(keys::heroSkin));
}

void skinpicshow::start() {
  a = prefs().get(keys::heroSkin);
  if (skin.has(a)) userProfile->picture = skin[a];
}

void OnClick::choose(int model) {
  // Stored as the text "1" to "5", the form that CHSelect compares with, while the labels count
  // from 0: model 3 marks ch3 at index 2.
  prefs().set(keys::heroModel, toText(model));
  selectOnly({ch1, ch2, ch3, ch4, ch5}, model - 1);
}

void CHSelect::update() {
  for (int model = 1; model <= kModels; ++model) {
    if (!prefs().is(keys::heroModel, toText(model))) continue;
    showOnly({player1, player2, player3, player4, player5}, model - 1);
    showOnly({cam1, cam2, cam3, cam4, cam5}, model - 1);
  }
}

void questmanskinshow::skinset1() { prefs().set(keys::questHeroSkin, 0); }
void questmanskinshow::skinset2() { prefs().set(keys::questHeroSkin, 1); }
void questmanskinshow::skinset3() { prefs().set(keys::questHeroSkin, 2); }
void questmanskinshow::start() { showOnly({skin1, skin2, skin3}, prefs().get(keys::questHeroSkin)); }

void questmanplshow::start() {
  // A stored skin that is none of his, as a damaged or foreign save holds, dresses him as the first: a side
  // mission without its hero could not be played.
  a = prefs().get(keys::questHeroSkin);
  if (!skin.has(a)) a = 0;
  const Ref<Object> made = skin[a].spawnAt(parent);
  // The sign of x tells left from right: 180 gives -1 and mirrors him, 0 gives 1 and does not.
  // Multiplying keeps the size that he was spawned with.
  if (Vec2::atAngle(rot).x < 0) made->setScale(made->scale() * Vec2{-1, 1});

  Object* hero = findByTag(tags::kHero);
  if (!hero) return;
  if (b == 1) Ref<Animator>(hero->get<Animator>())->setController(animatename);
  if (c == 1) hero->setScale({playershow::kGiantScale, playershow::kGiantScale});
}

}  // namespace shabgard
