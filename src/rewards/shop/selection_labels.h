#pragma once

// The labels on the choose buttons of a collection: "select", or "selected" on the one in use.

#include "platform/core/list.h"
#include "platform/scene/ref.h"

namespace shabgard {

class Text;
using SelectionLabels = List<Ref<Text>>;

void clearSelection(const SelectionLabels& labels);
/// The other labels keep their text. An index outside the list marks none.
void markSelected(const SelectionLabels& labels, int index);
void selectOnly(const SelectionLabels& labels, int index);

}  // namespace shabgard
