/*
 * Registers the components of the fight club, horde, survival and new modes under the names that
 * content uses, then has addSpaceComponents add its own to the same ComponentTypes.
 * addFlowComponents reaches all of them through this one function.
 */
#include "flow/modes/fight_club/fight_club.h"
#include "flow/modes/horde/perks.h"
#include "flow/modes/horde/shop.h"
#include "flow/modes/horde/stages.h"
#include "flow/modes/new_mode/friendship.h"
#include "flow/modes/new_mode/run.h"
#include "flow/modes/survival/evil_form.h"
#include "flow/modes/survival/waves.h"
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

// Declared here because its components are registered by a function of their own, so this code
// needs none of their types, only a matching signature when the program is linked.
void addSpaceComponents(ComponentTypes& types);

void addModeComponents(ComponentTypes& types) {
  types.add<WAVE_MNG>("WAVE_MNG");
  types.add<getpoint>("getpoint");
  types.add<GOODPERK_HORDE>("GOODPERK_HORDE");
  types.add<HordeManager>("HordeManager");
  types.add<WAVEMANAGER>("WAVEMANAGER");
  types.add<destroywave>("destroywave");
  types.add<WAVEONDEATH>("WAVEONDEATH");
  types.add<survivalhighscore>("survivalhighscore");
  types.add<EvilFormBody>("EvilFormBody");
  types.add<choice_counter>("choice_counter");
  types.add<fightclub_manager>("fightclub_manager");
  types.add<newmode_mng>("newmode_mng");
  types.add<newmode_event>("newmode_event");
  types.add<SIGN_NEWMODE>("SIGN_NEWMODE");
  types.add<newmode_npc_mng>("newmode_npc_mng");
  types.add<dial_newmode_shower>("dial_newmode_shower");
  addSpaceComponents(types);
}

}  // namespace shabgard
