/*
 * Rotates the menu's tips and the pause panel's advice. In manupanelcode, update starts advance
 * only while b is 0 and then sets it to 1, so one wait runs at a time; advance clears b once the
 * next tip is up.
 */
#include "flow/menu/tips.h"

#include "platform/clock/random.h"
#include "platform/content/table.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace shabgard {

namespace {

constexpr int kTips = 8;
constexpr float kTipSeconds = 8;
constexpr float kFirstAdviceSeconds = 1;
constexpr float kAdviceSeconds = 5;

struct Tip {
  std::string text;

  static Tip fromContent(const Node& row) { return {row.required("text").text()}; }
};

}  // namespace

void manupanelcode::start() { showTip(randomInt(0, kTips)); }

void manupanelcode::update() {
  if (b != 0) return;
  advance();
  b = 1;
}

// The panel is hidden behind every screen, which ends the wait; it begins anew when the panel is back.
void manupanelcode::disable() {
  stopRoutines();
  b = 0;
}

Routine manupanelcode::advance() {
  co_await wait(kTipSeconds);
  // Wraps round at the end: after tip 7 comes (7 + 1) % 8 = 0.
  showTip((a + 1) % kTips);
  b = 0;
}

void manupanelcode::showTip(int tip) {
  static const auto kTexts = table<Tip>("flow/tips");
  a = tip;
  if (auto* image = basepic->get<Image>()) image->picture = sprpic[tip];
  if (auto* text = basetxt->get<Text>()) text->setText(kTexts[tip].text);
  int index = 0;
  for (const Ref<Object>* button : {&BT0, &BT1, &BT2, &BT3, &BT4, &BT5, &BT6, &BT7}) {
    (*button)->setActive(index++ == tip);
  }
}

void PAUSE_MENUCHAT::enable() {
  stopRoutines();
  // Chat is called by its name, so renaming the method means changing this string too.
  callLater("Chat", kFirstAdviceSeconds, kAdviceSeconds);
}

void PAUSE_MENUCHAT::Chat() {
  a = randomInt(0, tx1.count());
  // The check covers an empty list, in which no index is valid.
  if (tx1.has(a)) GameChat->setText(tx1[a]);
}

}  // namespace shabgard
