#pragma once

// The labels on the choose buttons of a collection: "select", or "selected" on the one in use.

#include <string>

#include "platform/core/list.h"
#include "platform/scene/ref.h"

namespace shabgard {

class Text;
using SelectionLabels = List<Ref<Text>>;

/// What the button of one of a list's entries says: "selected" on the chosen one, "select" on the others.
const std::string& selectionLabel(bool chosen);

void clearSelection(const SelectionLabels& labels);
/// The other labels keep their text. An index outside the list marks none.
void markSelected(const SelectionLabels& labels, int index);
void selectOnly(const SelectionLabels& labels, int index);

}  // namespace shabgard
