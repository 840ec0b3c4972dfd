/*
 * Writes the player's last choices as letters under story path keys, and later reads those letters
 * back to show the matching outcome. `finalchoice` and `finalchoiceresult` share nothing but these
 * keys.
 */
#include "flow/story/final_choice.h"

#include "keys/flow.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr int kBarThatOpens = 120;

/// Shows the outcome of a path and hides the others; nothing changes while the path is not chosen.
void showOutcome(int path, const Ref<Object>& good, const Ref<Object>& middle, const Ref<Object>& bad) {
  const std::string letter = prefs().get(keys::storyPath(path));
  if (letter != "G" && letter != "D" && letter != "B") return;
  const Ref<Object>& chosen = letter == "G" ? good : letter == "D" ? middle : bad;
  // Comparing objects and not letters matters when `middle` and `bad` are the same object: both
  // comparisons agree, so the second cannot hide what the first has shown.
  for (const Ref<Object>* outcome : {&good, &middle, &bad}) (*outcome)->setActive(*outcome == chosen);
}

}  // namespace

void finalchoice::start() {
  if (prefs().has(keys::finalStoryBar)) a = prefs().get(keys::finalStoryBar);
}

void finalchoice::update() {
  // Both limits count as reached: 120 removes the good lock, -120 the bad one, and 119 neither.
  if (a >= kBarThatOpens) goodlock->hide();
  if (a <= -kBarThatOpens) badlock->hide();
}

void finalchoice::choose(int path, std::string_view letter) { prefs().set(keys::storyPath(path), letter); }

void finalchoiceresult::update() { showOutcome(2, good, def, bad); }
void finalchoiceresult::PART3() { showOutcome(3, good2, bad2, bad2); }
void finalchoiceresult::PART4() { showOutcome(4, good1, bad1, bad1); }

}  // namespace shabgard
