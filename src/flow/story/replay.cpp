/*
 * Turns stored story choices into events or text when a level's components start. `npc_event` and
 * `TEXTSHOWER` are driven by tables whose rows pair a stored value with a member to fire or set;
 * `IfChosen` and `ENDINGEVENT` take their key from the scene.
 */
#include "flow/story/replay.h"

#include "keys/flow.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace shabgard {
namespace {

struct Replay {
  StringKey choice;
  std::string_view value;
  Event npc_event::*event;
};

constexpr Replay kReplays[] = {
    {keys::yazdanChoice, "f", &npc_event::yazdanevent},
    {keys::yazdanChoice, "t", &npc_event::yazdanshotevent},
    {keys::samanChoice, "t", &npc_event::samannotdeadevent},
    {keys::samanChoice, "f", &npc_event::samandeadevent},
    {keys::pooriaChoice, "f", &npc_event::pooriadeadevent},
    {keys::pooriaChoice, "t", &npc_event::pooriaevent},
    {keys::raminChoice, "leave", &npc_event::raminleaveevent},
    {keys::raminChoice, "stay", &npc_event::raminstayevent},
    {keys::raminChoice, "kill", &npc_event::raminkillevent},
};

struct TextPick {
  std::string_view mode;
  int path;
  std::string_view letters;  ///< The path's values, in the order of the texts.
  int TEXTSHOWER::*index;
};

constexpr TextPick kTextPicks[] = {
    {"t", 3, "GB", &TEXTSHOWER::textshower},
    {"f", 8, "GRB", &TEXTSHOWER::textshower1},
    {"k", 6, "GB", &TEXTSHOWER::textshower2},
};

}  // namespace

void npc_event::start() {
  // Each trust that is set adds one to whatever the scene put in `a`. From 0, both are needed to
  // pass the test in `Onstart`, which can be called again without counting twice.
  a += prefs().isSet(keys::ladanTrusted(1)) + prefs().isSet(keys::ladanTrusted(2));
  Onstart();
}

void npc_event::Onstart() {
  if (a > 1) ladanevent.fire();
  for (const Replay& replay : kReplays) {
    if (prefs().is(replay.choice, replay.value)) (this->*replay.event).fire();
  }
}

void IfChosen::start() { (prefs().is(key, value) ? then : otherwise).fire(); }

void ENDINGEVENT::start() {
  if (prefs().get(IntKey(Type)) >= min) thishappend.fire();
}

void TEXTSHOWER::start() {
  for (const TextPick& pick : kTextPicks) {
    int& index = this->*pick.index;
    for (int i = 0; i < std::ssize(pick.letters); ++i) {
      // The letter's position is the index of the text: "R" on path 8 is second in "GRB" and gives
      // 1. With no match the index keeps its scene value.
      if (prefs().is(keys::storyPath(pick.path), pick.letters.substr(i, 1))) index = i;
    }
    // All three indices are worked out, but the text is set just for the row whose mode equals
    // `a`.
    if (a == pick.mode && textdone.has(index)) textplace->setText(textdone[index]);
  }
}

}  // namespace shabgard
