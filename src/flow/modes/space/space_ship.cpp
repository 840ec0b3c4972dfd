/*
 * Flies the ship that stands in for the hero. Each frame it reads the boost, then steers, then
 * reads the lamp, so a boost fired in a frame already speeds that frame's move. The controls work
 * only while the object has the hero tag, which the hit that ends the play replaces. Two timed
 * routines bring back first the cruise speed and then the boost.
 */
#include "flow/modes/space/space_ship.h"

#include "flow/play/game_manager.h"
#include "keys/tags.h"
#include "platform/animation/animator.h"
#include "platform/clock/game_time.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

constexpr float kBoostSeconds = 5;
constexpr float kBoostCycleSeconds = 10;
constexpr Color kRecharging{1, 0, 0, 1};

// Places in `nitro`, so the list must keep this order.
enum Engine { kReadyLook, kBurningLook, kBurst };

struct Direction {
  std::string_view button;
  Vec2 way;
  std::string_view parameter;
};

/// The first one held wins.
constexpr Direction kDirections[] = {
    {"go_right", {1, 0}, "walk"},
    {"go_left", {-1, 0}, "walk"},
    {"go_up", {0, 1}, "walkup"},
    {"go_down", {0, -1}, "walkdown"},
};
constexpr std::string_view kBoost = "Boost", kLampOn = "WEP_F", kLampOff = "WEP_OFF";

bool down(std::string_view button) { return input().held(button) || input().pressed(button); }

}  // namespace

std::vector<std::string_view> shipButtons() {
  std::vector<std::string_view> buttons{kBoost, kLampOn, kLampOff};
  for (const Direction& direction : kDirections) buttons.push_back(direction.button);
  return buttons;
}

bool spacetravel::flying() const { return object().hasTag(tags::kHero); }

void spacetravel::start() {
  nitro[kReadyLook]->show();
  boostbtn = findByTag("boost");
}

void spacetravel::update() {
  if (down(kBoost) && flying() && nitro_on) {
    setBoosting(true);
    // Closes the condition above until the recharge ends, so holding the button starts no second
    // pair of timers.
    setBoostReady(false);
    nitro[kBurst]->show();
    NITROEND();
    // Both waits count from the same press: 5 s of boost, then 5 s more before it can be fired
    // again.
    NITROAGAIN();
  }
  steer();
  if (down(kLampOn) && flying()) flashlight->show();
  if (down(kLampOff) && flying()) flashlight->hide();
}

void spacetravel::steer() {
  for (const auto& [button, way, parameter] : kDirections) {
    if (!down(button)) continue;
    if (!flying()) return;
    rb->object().moveBy(Vec2{way.x * speed, way.y * speedup_down} * frameTime());
    // Faces the ship the way it flies; moving up or down keeps the last facing.
    if (way.x != 0) object().setScale({way.x, object().scale().y});
    for (const Direction& each : kDirections) an->setFloat(each.parameter, each.parameter == parameter);
    return;
  }
  an->setTrigger("idle");
  for (const Direction& each : kDirections) an->setFloat(each.parameter, 0);
}

// From 2 lives, the first hit hides icon 2, the second icon 1, and the third ends the play. The
// icon goes before the count drops because `life` is its index.
void spacetravel::Death() {
  if (life > 0) {
    if (auto* lives = find<spacehealth>()) lives->healdecrease(life);
    --life;
    return;
  }
  object().setTag(tags::kDeadHero);
  if (auto* level = find<gamemanager>()) level->endgame();
  an->setBool("death", true);
}

Routine spacetravel::NITROEND() {
  co_await wait(kBoostSeconds);
  setBoosting(false);
}

Routine spacetravel::NITROAGAIN() {
  co_await wait(kBoostCycleSeconds);
  setBoostReady(true);
}

void spacetravel::setBoosting(bool boosting) {
  nitro[kBurningLook]->setActive(boosting);
  nitro[kReadyLook]->setActive(!boosting);
  speed = (boosting ? kBoosted : kCruise).x;
  speedup_down = (boosting ? kBoosted : kCruise).y;
}

void spacetravel::setBoostReady(bool ready) {
  nitro_on = ready;
  const Ref<Image> button = boostbtn->get<Image>();
  button->color = ready ? Color() : kRecharging;
  button->touchable = ready;
}

}  // namespace shabgard
