/*
 * Runs the new mode: newmode_mng resets the run's counts, lays the road chunk by chunk and counts
 * talks with the characters. Trigger zones drive it: newmode_event asks for the next chunk, and
 * SIGN_NEWMODE opens a character's panel and leaves its own object in `deleter`. A talk then uses
 * `deleter` to switch that sign's zone off. Talk counts live in the preferences, where they are
 * compared with each character's friendAt.
 */
#include "flow/modes/new_mode/run.h"

#include <algorithm>

#include "flow/modes/new_mode/characters.h"
#include "keys/flow.h"
#include "keys/hero.h"
#include "keys/tags.h"
#include "platform/audio/sound.h"
#include "platform/clock/random.h"
#include "platform/physics/shapes.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "world/behaviours/cues.h"
#include "world/behaviours/event_sources.h"

namespace shabgard {

namespace new_mode {

// Gives a pointer into the constant table, which the caller must not free, or null for an unknown
// name.
const Character* character(std::string_view name) {
  const auto found = std::find_if(std::begin(kCharacters), std::end(kCharacters),
                                  [name](const Character& each) { return each.name == name; });
  return found == std::end(kCharacters) ? nullptr : found;
}

}  // namespace new_mode

namespace {

constexpr char kBoostSizes[] = {'S', 'M', 'L'};
constexpr std::string_view kSmithsFire = "ahangar";

/// A talk zone's character: the smith's talk zone counts for the smith.
std::string_view talker(std::string_view npctype) {
  // The talk zone has a type and a panel of its own, but its talks are stored under "ahangar".
  return npctype == "ahangar_talk" ? kSmithsFire : npctype;
}

}  // namespace

void newmode_mng::start() {
  prefs().setFlag(keys::ammoNoticeShown, false);
  prefs().add(keys::modeRuns);
  pointer = findByTag("star");
  prefs().set(keys::runScore, 0);
  prefs().set(keys::runKills, 0);
  highscoretxt1->setText(prefs().get(keys::bestScore));
  ResetALL();
}

void newmode_mng::ResetALL() {
  // The sizes are overwritten with "reset" rather than removed, along with the general boost key.
  prefs().set(keys::speedBoost, "reset");
  for (const char size : kBoostSizes) prefs().set(keys::speedBoostSize(size), "reset");
}

void newmode_mng::update() {
  if (!pointer) return;
  if (Text* score = pointer->getInChildren<Text>()) score->setText(prefs().get(keys::runScore));
  // The cue is a one-shot signal kept in the preferences: a 1 plays the animation and sound, and
  // the 0 written below stops them from starting again on the next frame.
  if (prefs().get(keys::scoreCue) != 1) return;
  if (auto* cue = pointer->get<animator_trigger_this>()) cue->ANIMTG1();
  if (Sound* sound = pointer->get<Sound>()) sound->play();
  prefs().set(keys::scoreCue, 0);
}

void newmode_mng::Create_Env() {
  prefs().add(keys::newModeChunks);
  // ENVs and `clone` both need kChunks entries, since the number drawn indexes both.
  a = randomInt(0, kChunks);
  CR_Point = findByTag("create_point");
  if (!CR_Point) return;
  clone.set(a, ENVs[a].spawnAt(CR_Point));
  // Removed once used, so that a later search for the tag cannot find this spent point and place a
  // chunk on top of this one.
  CR_Point->destroy();
}

void newmode_mng::ending() {
  highscoretxt->setText(prefs().get(keys::runScore));
  killscore->setText(prefs().get(keys::runKills));
  killscorebest->setText(prefs().get(keys::bestKills));
  highscoretxt2->setText(prefs().get(keys::bestScore));
}

// The talk is a copy of its template each time, never of an earlier copy that has been spent.
void newmode_mng::talk(std::string_view character, const Template& talk) {
  prefs().add(keys::talks(character));
  talk.spawn(object().position());
  // Comes with every talk, so that the sign which opened the panel cannot be triggered again for
  // another.
  deleterdone();
}

void newmode_mng::deleterdone() {
  if (!deleter) return;
  if (Box* zone = deleter->get<Box>()) zone->setEnabled(false);
}

void newmode_mng::audioupper() {
  snd1low->hide();
  if (snd1) {
    // Only the DoEvent on snd1 is switched on here; what follows is left to it.
    if (auto* later = snd1->get<DoEvent>()) later->setEnabled(true);
  }
}

const Ref<Object>& newmode_mng::panel(std::string_view npctype) const {
  // Static because the method returns a reference, which must outlive the call.
  static const Ref<Object> kNone;
  if (npctype == "ahangar") return ui_ahangar;
  if (npctype == "ahangar_talk") return ui_ahangar_talk;
  if (npctype == "assassin") return ui_assassin;
  if (npctype == "doduk") return ui_doduk;
  if (npctype == "poetry") return ui_poetry;
  if (npctype == "knight") return ui_knight;
  return kNone;
}

void newmode_event::triggerBegin(Shape& other) {
  // Tested first, so that another body passing through does not use up the trigger.
  if (!other.object().hasTag(tags::kHero)) return;
  if (auto* run = find<newmode_mng>()) run->Create_Env();
  // Each trigger asks for one chunk only; if it stayed, the hero could call for another by
  // stepping back in.
  removeComponent();
}

const new_mode::Character* SIGN_NEWMODE::character() const {
  // The smith's fire is no talk partner, so it has no character here and musicOFF leaves its quest
  // marks alone.
  return npctype == kSmithsFire ? nullptr : new_mode::character(talker(npctype));
}

void SIGN_NEWMODE::triggerBegin(Shape& other) {
  auto* run = find<newmode_mng>();
  if (!other.object().hasTag(tags::kHero) || !run) return;
  // Opens before the friendship test, so the fire stays usable however many talks the smith has
  // had.
  if (npctype == kSmithsFire) return run->ui_ahangar->show();
  const new_mode::Character* who = character();
  // A friend has no more talks to give: the knight's panel opens at 14 talks but no longer at 15.
  if (!who || prefs().get(keys::talks(who->name)) >= who->friendAt) return;
  run->panel(npctype)->show();
  // Remembered for deleterdone, which switches off the box of this sign after the talk.
  run->deleter = object();
}

void SIGN_NEWMODE::triggerEnd([[maybe_unused]] Shape& other) {
  if (auto* run = find<newmode_mng>()) run->panel(npctype)->hide();
}

void SIGN_NEWMODE::musicOFF() {
  if (const new_mode::Character* who = character()) {
    // The same limit as in triggerBegin, so the finished mark shows exactly when the panel no
    // longer opens.
    const bool friends = prefs().get(keys::talks(who->name)) >= who->friendAt;
    done_quest->setActive(friends);
    notdone_quest->setActive(!friends);
  }
  if (auto* run = find<newmode_mng>()) run->audiolower();
}

void SIGN_NEWMODE::musicON() {
  if (auto* run = find<newmode_mng>()) run->audioupper();
}

}  // namespace shabgard
