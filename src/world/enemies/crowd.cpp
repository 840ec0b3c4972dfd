#include "world/enemies/crowd.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

/// The enemies of the scene in order of their places across, taken at a step's first look: each looks only at
/// those about as near as the gap, where he looked at the whole crowd. Whoever the spacing moves is moved
/// here too; the places also allow for a slip of `kSlack` by other means. One that comes during the step, or
/// the one looking if he is not where he was taken, has them taken again; one that goes is passed over.
class CrowdByPlace {
 public:
  static constexpr float kSlack = 1;

  /// Visits every other enemy that `forEach<Enemy>` would visit and that may stand within `gap` of `enemy`,
  /// who stands at `x`.
  template <class Visit>
  void forNear(const Enemy& enemy, float x, float gap, Visit visit) {
    if (stale() || !find(enemy, x)) take();
    const float reach = gap + kSlack;
    const auto from = std::lower_bound(byPlace_.begin(), byPlace_.end(), x - reach,
                                       [](const Member& member, float at) { return member.x < at; });
    for (auto member = from; member != byPlace_.end() && member->x <= x + reach; ++member) {
      if (member->component != &enemy && present(*member))
        visit(*static_cast<const Enemy*>(member->component));
    }
  }

  /// After `enemy`, taken at `from`, is set at `to`.
  void moved(const Enemy& enemy, float from, float to) {
    Member* member = find(enemy, from);
    if (!member) return take();
    member->x = to;
    Member* const first = byPlace_.data();
    Member* const last = first + byPlace_.size() - 1;
    for (; member != first && member[-1].x > member->x; --member) std::swap(member[-1], member[0]);
    for (; member != last && member[1].x < member->x; ++member) std::swap(member[0], member[1]);
  }

 private:
  struct Member {
    float x;
    std::uint32_t type, place;
    const Component* component;
  };

  bool stale() const {
    if (step_ != physicsStepNumber() || kindOf<Enemy>().types().size() != lists_.size()) return true;
    for (std::size_t type = 0; type < lists_.size(); ++type) {
      if (lists_[type]->size() != sizes_[type]) return true;
    }
    return false;
  }

  void take() {
    step_ = physicsStepNumber();
    byPlace_.clear();
    lists_.clear();
    sizes_.clear();
    for (const ComponentType* type : kindOf<Enemy>().types()) {
      const std::vector<Component*>& components = activeOfType(*type);
      lists_.push_back(&components);
      for (std::size_t place = 0; place < components.size(); ++place) {
        if (!components[place]) continue;
        const float x = static_cast<const Enemy*>(components[place])->object().position().x;
        if (std::isnan(x)) continue;  // one with no place gives no push, and would spoil the order
        byPlace_.push_back({x, static_cast<std::uint32_t>(sizes_.size()), static_cast<std::uint32_t>(place),
                            components[place]});
      }
      sizes_.push_back(components.size());
    }
    std::sort(byPlace_.begin(), byPlace_.end(), [](const Member& a, const Member& b) { return a.x < b.x; });
  }

  bool present(const Member& member) const {
    return (*lists_[member.type])[member.place] == member.component;
  }

  /// The member of `enemy`, looked for about `x`; null if he is not there.
  Member* find(const Enemy& enemy, float x) {
    auto member = std::lower_bound(byPlace_.begin(), byPlace_.end(), x - kSlack,
                                   [](const Member& m, float at) { return m.x < at; });
    for (; member != byPlace_.end() && member->x <= x + kSlack; ++member) {
      if (member->component == &enemy) return &*member;
    }
    return nullptr;
  }

  std::uint64_t step_ = 0;
  /// Each type's list of those active, which stays in its place for the world's life, and its size when
  /// taken.
  std::vector<const std::vector<Component*>*> lists_;
  std::vector<std::size_t> sizes_;
  std::vector<Member> byPlace_;
};

/// One for the running scene: a physics step's number is never that of another's.
CrowdByPlace& crowdByPlace() {
  static CrowdByPlace crowd;
  return crowd;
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
  CrowdByPlace& byPlace = crowdByPlace();
  byPlace.forNear(enemy, here.x, crowd.gap, [&](const Enemy& other) {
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
    byPlace.moved(enemy, here.x, enemy.object().position().x);
  }
}

}  // namespace shabgard
