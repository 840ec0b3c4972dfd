/*
 * Answers the hero's bullets with a ring and, when his bow is in hand, with an arrow left in the
 * shield. `changeRing` swaps the clip on its own timer, so hits between two swaps sound alike.
 */
#include "world/enemies/special/enemy_shield.h"

#include "keys/armoury.h"
#include "keys/world.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr float kRingSeconds = 5;
constexpr FlagKey kBowInHand = keys::classEquipped("bow");

/// Shows one of the hidden objects of `list`, each as likely as another.
void showOneHidden(const List<Ref<Object>>& list) {
  std::vector<Object*> hidden;
  for (const Ref<Object>& object : list) {
    if (object && !object->activeSelf()) hidden.push_back(object.get());
  }
  // Once the whole list is on show, nothing more appears, though `BLhit` goes on counting.
  if (!hidden.empty()) hidden[static_cast<size_t>(randomInt(0, std::ssize(hidden)))]->show();
}

}  // namespace

void enshield::start() { callLater("changeRing", kRingSeconds); }

void enshield::changeRing() {
  if (!shieldsnd.empty()) shield->clip = shieldsnd[randomInt(0, shieldsnd.count())];
  // Books its own next call; without this the ring would change only once.
  callLater("changeRing", kRingSeconds);
}

void enshield::BLhit() {
  if (dlc) return shield->play();
  if (dlc.cleared() && prefs().isSet(kBowInHand)) {
    prefs().add(keys::arrowsInShields);
    showOneHidden(arrows);
    showOneHidden(moreArrows);
    shield->play();
  }
}

}  // namespace shabgard
