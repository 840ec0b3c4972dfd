#include "flow/story/preference_writer.h"
#include "platform/scene/registration.h"

namespace shabgard {

void addStoryComponents(ComponentTypes& types) { types.add<PREFS_SAVER>("PREFS_SAVER"); }

}  // namespace shabgard
