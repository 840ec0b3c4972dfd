/*
 * Writes preferences under a key named in the scene, with the called method choosing the type, or
 * adds to one of three trait bars.
 */
#include "flow/story/preference_writer.h"

#include "keys/flow.h"
#include "platform/store/preferences.h"

namespace shabgard {

void PREFS_SAVER::prefsave() { prefs().set(StringKey(prefsname), prefsvalue); }
void PREFS_SAVER::prefsaveInt(int value) { prefs().set(IntKey(prefsname), value); }
void PREFS_SAVER::prefsaveFloat(float value) { prefs().set(FloatKey(prefsname), value); }

void PREFS_SAVER::addProggression(int amount) {
  constexpr std::pair<std::string_view, IntKey> kBars[] = {
      {"m", keys::mindBar}, {"h", keys::heartBar}, {"a", keys::angerBar}};
  // A `model` that matches no letter writes nothing.
  for (const auto& [letter, bar] : kBars) {
    if (model == letter) prefs().add(bar, amount);
  }
}

}  // namespace shabgard
