/*
 * Scrolls one sprite by the clock in every frame, and makes the other random choices once, at the
 * start.
 */
#include "world/scenery/decoration.h"

#include "platform/clock/game_time.h"
#include "platform/clock/random.h"
#include "platform/render/sprite.h"

namespace shabgard {

void Waterfall::update() {
  if (auto* sprite = object().get<Sprite>()) {
    sprite->material.own().offset = {0, static_cast<float>(gameTime().now() * speed)};
  }
}

void RANDOM_BACKCOLOR::start() {
  const Color colors[] = {Color::bytes(a, b, c), Color::bytes(a1, b1, c1), Color::bytes(a2, b2, c2),
                          Color::bytes(a3, b3, c3)};
  if (auto* sprite = back->get<Sprite>()) sprite->color = randomPick(colors);
}

void randomback::start() {
  List<Ref<Object>> hidden = objects;
  // Works on a copy, so `objects` keeps its empty and visible entries.
  std::erase_if(hidden, [](const Ref<Object>& each) { return !each || each->activeSelf(); });
  randomPick(hidden)->show();
}

void randommat::start() {
  constexpr int kChoices = 5;
  a = randomInt(0, kChoices);
  // With three materials, a pick of 4 is out of range and leaves the sprite unchanged.
  if (auto* sprite = sword->get<Sprite>(); sprite && swordmat.has(a)) sprite->material = swordmat[a];
}

}  // namespace shabgard
