/*
 * Enters the story's component types in the table it is handed, each under a string spelled like
 * its class. Headers such as `dialogue_screen.h` merely forward declare `Animator`, `Image` and
 * `Text`, and the platform headers included here go with them.
 */
#include "flow/story/bios.h"
#include "flow/story/dialogue_screen.h"
#include "flow/story/final_choice.h"
#include "flow/story/level_talk.h"
#include "flow/story/preference_writer.h"
#include "flow/story/replay.h"
#include "flow/story/script.h"
#include "flow/story/story_beat.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound.h"
#include "platform/render/drawable.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void addStoryComponents(ComponentTypes& types) {
  // The type and its string are written separately, so a renamed class keeps its old string until
  // that is changed too.
  types.add<PREFS_SAVER>("PREFS_SAVER");
  types.add<StoryBeat>("StoryBeat");
  types.add<Script>("Script");
  types.add<Portrait>("Portrait");
  types.add<dialogsystem>("dialogsystem");
  types.add<DIALCHANGER>("DIALCHANGER");
  types.add<DIAL_INGAME_MNG>("DIAL_INGAME_MNG");
  types.add<npc_event>("npc_event");
  types.add<IfChosen>("IfChosen");
  types.add<ENDINGEVENT>("ENDINGEVENT");
  types.add<TEXTSHOWER>("TEXTSHOWER");
  types.add<finalchoice>("finalchoice");
  types.add<finalchoiceresult>("finalchoiceresult");
  types.add<biomanager>("biomanager");
}

}  // namespace shabgard
