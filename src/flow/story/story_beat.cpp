/*
 * Runs a conversation from `begin` to `finish`, records its answer and fires what follows from it.
 * One that is not `passing` stops the hero and makes others wait; a passing one does neither. A
 * conversation found in the records skips the telling and goes straight to `conclude`.
 */
#include "flow/story/story_beat.h"

#include <algorithm>

#include "flow/play/game_manager.h"
#include "hero/controller/walker.h"
#include "hero/spawn/checkpoint_holder.h"
#include "platform/core/strings.h"
#include "platform/store/preferences.h"

namespace shabgard {
namespace {

constexpr std::string_view kPromptTag = "talkPrompt";

bool holdsTheStage(const StoryBeat* beat) { return beat->telling && !beat->passing; }

}  // namespace

void StoryBeat::wake() {
  for (const auto& child : object().children()) {
    if (child->hasTag(kPromptTag)) prompt_ = *child;
  }
  const Vec2 place = object().position();
  // The position tells apart beats whose objects share a path.
  identity_ = concat(object().path(), " ", toText(place.x), " ", toText(place.y));
}

void StoryBeat::start() {
  // With a prompt, this means a beat that has outcomes: they fire again at once and the prompt
  // goes. A beat without a prompt waits for `begin`.
  if (prompt_ && !repeatable() && recall()) conclude();
}

// The hero's own timers give him his speed back after a shot or a throw.
void StoryBeat::update() {
  if (!holdsTheStage(this)) return;
  const Walker* hero = find<Walker>();
  if (auto* level = find<gamemanager>(); level && hero && hero->walkspeed != 0) level->PLSTOP();
}

Routine StoryBeat::begin() {
  if (telling) co_return;
  while (std::ranges::any_of(all<StoryBeat>(), holdsTheStage)) co_await nextFrame();
  // Tested after the wait, since the beat may have been concluded meanwhile.
  if (!repeatable() && (concluded_ || recall())) co_return conclude();

  forEach<StoryBeat>([](StoryBeat& other) {
    if (other.passing) other.finish();
  });
  telling = true;
  prompt_->hide();
  screen->show();
  // A passing beat counts as told from its first moment, even if `finish` is never reached.
  if (passing) remember();
  if (auto* level = find<gamemanager>(); level && !passing) level->PLSTOP();
}

void StoryBeat::finish() {
  if (!telling) return;
  telling = false;
  screen->hide();
  if (auto* level = find<gamemanager>(); level && !passing) level->PLMOVE();
  // Recording comes first, so the events that `conclude` fires find the beat already told.
  remember();
  conclude();
}

void StoryBeat::conclude() {
  prompt_->setActive(repeatable());
  // The exchange lets a beat that can't be repeated fire its events once, however often it is
  // concluded.
  if (std::exchange(concluded_, true) && !repeatable()) return;
  outcomes[answer_].fire();
  afterwards.fire();
}

bool StoryBeat::recall() {
  if (!once.empty()) {
    // With a `once` key, the preferences alone decide; the checkpoint holder is not asked.
    if (prefs().has(once)) answer_ = prefs().get(once);
    return prefs().has(once);
  }
  const CHECKPOINTMNG* holder = find<CHECKPOINTMNG>();
  if (!holder || !holder->told.contains(identity_)) return false;
  answer_ = holder->told.at(identity_);
  return true;
}

void StoryBeat::remember() {
  if (!once.empty()) prefs().set(once, answer_);
  if (auto* holder = find<CHECKPOINTMNG>()) holder->told[identity_] = answer_;
}

}  // namespace shabgard
