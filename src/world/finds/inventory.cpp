/*
 * Shows the found objects when the screen starts, and afterwards switches between their
 * descriptions.
 */
#include "world/finds/inventory.h"

#include "keys/world.h"
#include "platform/store/preferences.h"

namespace shabgard {

void INVENTORY::start() {
  int number = 1;
  for (const Ref<Object>& found : {hidden1, hidden2, hidden3, hidden4, hidden5, hidden6, hidden7, hidden8,
                                   hidden9, hidden10, hidden11, hidden12, hidden13, hidden14}) {
    // The keys are numbered from 1 in step with the list above, so its order ties each object to
    // its key.
    if (prefs().get(keys::inventoryObject(number++)) == 1) found->show();
  }
}

void INVENTORY::describe(int number) {
  int index = 0;
  for (const Ref<Object>& description : {text0, text1, text2, text3, text4, text5, text6, text7, text8, text9,
                                         text10, text11, text12, text13, text14}) {
    // Every description is set on each call, so describe(3) shows text3 and hides the other
    // fourteen.
    description->setActive(index++ == number);
  }
}

}  // namespace shabgard
