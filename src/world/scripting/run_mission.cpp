/*
 * Fills a bar by b after every wait of a seconds, and kills the hero from update once the fill
 * reaches 1.
 */
#include "world/scripting/run_mission.h"

#include "hero/controller/hero_controller.h"
#include "keys/codes.h"
#include "keys/tags.h"
#include "platform/ui/image.h"

namespace shabgard {
namespace {

// Added to the wait itself: 0.5 becomes 1.5 on easy and 0.2 on very hard, while an unlisted
// difficulty leaves it alone.
constexpr std::pair<std::string_view, float> kExtraSeconds[] = {
    {codes::kEasy, 1}, {codes::kHard, -0.15f}, {codes::kVeryHard, -0.3f}};

}  // namespace

void runmission::start() {
  for (const auto& [code, seconds] : kExtraSeconds) {
    if (difficultyIs(code)) a += seconds;
  }
  fillUp();
}

Routine runmission::fillUp() {
  while (filldead) {
    co_await wait(a);
    filldead->setFill(filldead->fill + b);
  }
}

void runmission::update() {
  if (!filldead || filldead->fill < 1) return;
  const Object* hero = findByTag(tags::kHero);
  if (!hero) return;
  pl = hero->get<playermovement>();
  if (pl) pl->Die();
}

}  // namespace shabgard
