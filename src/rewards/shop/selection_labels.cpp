/*
 * Writes and colours the choose buttons of a collection, changing text and colour together so that
 * they agree. selectOnly has to clear before it marks: markSelected leaves the former choice as it
 * was, and clearing last would wipe the new mark.
 */
#include "rewards/shop/selection_labels.h"

#include "platform/content/sentences.h"
#include "platform/ui/text.h"

namespace shabgard {

const std::string& selectionLabel(bool chosen) {
  return sentence("rewards/texts", chosen ? "selected" : "select");
}

namespace {

constexpr Color kSelectColor = Color::bytes(246, 239, 224);
constexpr Color kSelectedColor = Color::bytes(255, 214, 92);

}  // namespace

void clearSelection(const SelectionLabels& labels) {
  for (const Ref<Text>& label : labels) {
    label->setText(selectionLabel(false));
    label->color = kSelectColor;
  }
}

void markSelected(const SelectionLabels& labels, int index) {
  labels[index]->setText(selectionLabel(true));
  labels[index]->color = kSelectedColor;
}

void selectOnly(const SelectionLabels& labels, int index) {
  clearSelection(labels);
  markSelected(labels, index);
}

}  // namespace shabgard
