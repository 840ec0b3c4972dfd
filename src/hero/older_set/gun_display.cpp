/*
 * Shows the model of the chosen older gun and hides the models again. The id in the preferences is
 * an index into a table of member pointers, which leads to the object to show; paired pistols have
 * a second table for the other hand. GUNUP only shows, so a model from an earlier choice stays
 * visible until gunoff is called.
 */
#include "hero/older_set/gun_display.h"

#include "keys/armoury.h"
#include "platform/core/entry_at.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

using Display = GunRespawn;
using Model = Ref<Object> Display::*;

/// By id.
constexpr Model kModels[] = {&Display::pis1,        &Display::pis2,
                             &Display::pis3,        &Display::pis4,
                             &Display::pis5,        &Display::pis6,
                             &Display::pis7,        &Display::pis8,
                             &Display::pisbundle1,  &Display::riflebundle2,
                             &Display::rifle1,      &Display::rifle2,
                             &Display::rifle3,      &Display::rifle4,
                             &Display::rifle5,      &Display::rifle6,
                             &Display::rifle7,      &Display::rifle8,
                             &Display::rifle9,      &Display::rifle10,
                             &Display::rifle11,     &Display::rifle12,
                             &Display::rifle13,     &Display::rifle14,
                             &Display::rifle15,     &Display::doublepis1,
                             &Display::doublepis2,  &Display::doublepis3,
                             &Display::doublepis4,  &Display::doublepis5,
                             &Display::doublepis6,  &Display::doublepisbndl,
                             &Display::dompar1bndl, &Display::rifleshotgunbndl,
                             &Display::dompar2bndl, &Display::dompar1,
                             &Display::dompar2,     &Display::dompar3,
                             &Display::dompar4,     &Display::dompar5,
                             &Display::dompar6};

/// The second pistols of the pairs.
constexpr int kFirstPair = 25;
// In the same order as the pairs in kModels, which run without a gap from id 25 to 31. Moving a
// pair in one table means moving it in the other, and kFirstPair must follow.
constexpr Model kPartners[] = {&Display::doublepis1_2,   &Display::doublepis2_2, &Display::doublepis3_2,
                               &Display::doublepis4_2,   &Display::doublepis5_2, &Display::doublepis6_2,
                               &Display::doublepis_2bndl};

}  // namespace

void GunRespawn::start() {
  if (A == 1) GUNUP();
}

void GunRespawn::GUNUP() {
  const int id = prefs().get(keys::olderGun);
  const Model* model = entryAt(kModels, id);
  // An id outside the table shows nothing.
  if (!model) return;
  (this->**model)->show();
  // For id 27 the index is 2, which gives doublepis3_2 beside doublepis3. Single guns below 25
  // give a negative index and those above 31 one past the end, so this relies on entryAt to return
  // null for both.
  if (const Model* partner = entryAt(kPartners, id - kFirstPair)) (this->**partner)->show();
}

void GunRespawn::gunoff() {
  for (const Model model : kModels) (this->*model)->hide();
  for (const Model partner : kPartners) (this->*partner)->hide();
}

}  // namespace shabgard
