/*
 * Shows one panel at a time, tints its tab and, when `PL_AN` is "T", poses the hero preview. The
 * tab methods end in select(); those that go through selectPosed() first put the preview at ease.
 */
#include "appearance/tab_bar.h"

#include "platform/animation/animator.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

constexpr Color kSelectedTab = Color::bytes(14, 29, 10);
constexpr Color kPlainTab = Color::bytes(25, 28, 30);
constexpr const char* kIdle = "IDLE";
constexpr const char* kShield = "SHIELD";

}  // namespace

void CH_CUSTOM::start() {
  if (posesPreview()) vaznan();
}

void CH_CUSTOM::vaznan() {
  // The opposite trigger is reset first, as one still waiting in the animator could later bring
  // the shield back up.
  PLAYER->resetTrigger(kShield);
  PLAYER->setTrigger(kIdle);
}

void CH_CUSTOM::DAMAGHBTNSELECT() {
  if (posesPreview()) {
    PLAYER->resetTrigger(kIdle);
    PLAYER->setTrigger(kShield);
  }
  select(DAMAGHPANEL);
}

void CH_CUSTOM::selectPosed(const Ref<Object>& panel) {
  if (posesPreview()) vaznan();
  select(panel);
}

void CH_CUSTOM::select(const Ref<Object>& panel) {
  // The rows hold references, so the comparison below is between addresses of fields. A copied Ref
  // passed as `panel` would match no row.
  const struct {
    const Ref<Image>& button;
    const Ref<Object>& panel;
    bool weapon = false;
  } tabs[] = {{RISH_BTN, RISHPANEL},     {HAIR_BTN, HAIRPANEL},
              {GOSH_BTN, GOSHPANEL},     {DAMAGH_BTN, DAMAGHPANEL},
              {ABRO_BTN, ABROPANEL},     {CHESHM_BTN, CHESHMPANEL},
              {CAPE_BTN, CAPEPANEL},     {MAGICSTONE_BTN, MAGICSTONEPANEL},
              {MS_BTN, MSPANEL},         {DMP_BTN, DMPANEL, true},
              {PIS_BTN, PISPANEL, true}, {SHAM_BTN, SHAMPANEL, true}};
  for (const auto& tab : tabs) {
    if (tab.weapon && !gunsmith) continue;
    const bool selected = &tab.panel == &panel;
    tab.button->color = selected ? kSelectedTab : kPlainTab;
    tab.panel->setActive(selected);
  }
}

}  // namespace shabgard
