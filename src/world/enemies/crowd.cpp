#include "world/enemies/crowd.h"

#include <algorithm>
#include <cmath>

#include "keys/tags.h"
#include "platform/content/table.h"
#include "platform/physics/body.h"
#include "platform/scene/lookup.h"
#include "world/enemies/enemy.h"

namespace shabgard {
namespace {

/// How a crowd keeps apart, from the group `crowd` of `tables/world/tuning.yaml`.
struct Spacing {
  /// Fighters whose middles are closer than `gap` sideways and `sameFloor` upright stand inside each other.
  float gap, sameFloor;
  /// Nearer the hero than this, a fighter is in the fight, and only his own moves place him.
  float atTheHero;
  /// Units a second by which the one behind gives way, for each unit of the gap that is missing; at most
  /// `fastestGiving`, as fast as the quickest walks, so that he cannot walk into the one before him.
  float easing, fastestGiving;
  EXPOSE(gap, sameFloor, atTheHero, easing, fastestGiving)
};

const Spacing& spacing() {
  static const auto kSpacing = tuning<Spacing>("world/tuning", "crowd");
  return kSpacing;
}

bool onFoot(const Enemy& enemy) {
  return enemy.alive() && enemy.rb2d && enemy.rb2d->kind == BodyKind::Dynamic && enemy.rb2d->gravityScale > 0;
}

}  // namespace

void keepApartInTheCrowd(Enemy& enemy, float elapsed) {
  if (!onFoot(enemy)) return;
  const Spacing& crowd = spacing();
  const Vec2 here = enemy.object().position();
  // Of two, the one further from the hero steps back, so that the crowd never presses on him.
  const Object* hero = findByTag(tags::kHero);
  const float heroX = hero ? hero->position().x : here.x;
  const float back = here.x >= heroX ? 1 : -1;
  if (hero && std::abs(here.x - heroX) < crowd.atTheHero) return;  // in the fight, his own moves place him
  float giving = 0;
  forEach<Enemy>([&](const Enemy& other) {
    if (&other == &enemy) return;
    // Places first: they rule out most of a crowd for less than asking whether each one is on foot.
    const Vec2 there = other.object().position();
    const float apart = std::abs(here.x - there.x);
    if (apart >= crowd.gap || std::abs(here.y - there.y) > crowd.sameFloor || !onFoot(other)) return;
    const float mine = std::abs(here.x - heroX), theirs = std::abs(there.x - heroX);
    if (mine < theirs || (mine == theirs && &enemy < &other)) return;  // the other gives way
    giving = std::max(giving, crowd.gap - apart);
  });
  if (giving > 0) {
    const float step = std::min({giving * crowd.easing, crowd.fastestGiving}) * elapsed;
    enemy.object().setPosition(here + Vec2{back * std::min(step, giving), 0});
  }
}

}  // namespace shabgard
