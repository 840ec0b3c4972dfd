/*
 * Copies a stored preference into a text or a bar at every late update, so no writer has to
 * announce a change.
 */
#include "flow/menu/stored_values.h"

#include "platform/store/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

void StoredNumber::lateUpdate() { text->setText(prefs().get(key)); }

void StoredFill::lateUpdate() { bar->setFill(prefs().get(key)); }

}  // namespace shabgard
