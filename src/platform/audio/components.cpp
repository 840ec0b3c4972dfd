/*
 * Registers `Sound` as a component type under its name in content.
 */
#include "platform/audio/sound.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addAudioComponents(ComponentTypes& types) { types.add<Sound>("Sound"); }

}  // namespace shabgard
