/*
 * Collects the pairs of shapes that touch in a frame and tells their components what began, stayed
 * or ended. Collisions are read from Box2D's contact list, while overlaps of triggers are tested
 * here, with bullets swept along the path of their step. Both go into `found_`, which `report`
 * sorts, rids of duplicates and compares with `last_`, the pairs of the report before. So the
 * pairs have to be added after the step and before `report`, which leaves `found_` empty for the
 * next frame.
 */
#include "platform/physics/simulation/contacts.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

namespace shabgard {
namespace {

using Hook = void (Component::*)(Shape&);

void tellObject(Object& object, Hook hook, Shape& other) {
  // A hook may add or remove components or switch the object off, so the size and the state are
  // read again on every turn.
  for (std::size_t i = 0; i < object.components().size() && object.active(); ++i) {
    Component& component = *object.components()[i];
    if (!component.removed()) (component.*hook)(other);
  }
}

void tellOwners(Shape& shape, Hook hook, Shape& other) {
  // Looked up before the first hook runs, since that hook may disable the body or move the shape
  // to another parent.
  const Body* body = shape.body();
  tellObject(shape.object(), hook, other);
  if (body && &body->object() != &shape.object()) tellObject(body->object(), hook, other);
}

void tellBoth(Shape& first, Shape& second, Hook hook) {
  tellOwners(first, hook, second);
  tellOwners(second, hook, first);
}

/// What an earlier contact of the frame has disabled or destroyed touches nothing more.
bool present(const Shape& shape) { return shape.live() && !shape.object().doomed(); }

/// In metres, around a piece that is walked to: more than the tolerance of Box2D's overlap tests, so that
/// walking finds all that the tree would have.
constexpr float kPieceMargin = 2 * b2_polygonRadius;

// Only trigger shapes are swept; a solid shape on the same body is left to Box2D.
bool isBullet(const ShapeLink& link) {
  return link.shape.trigger && link.owner() && link.owner()->body.bullet;
}

/// How far along `travel` a form that set out from `from` first touches a piece.
std::optional<float> firstTouch(const b2Shape& form, const b2Transform& from, b2Vec2 travel,
                                const b2Fixture& piece) {
  // The shape cast reports no hit for forms that overlap from the start, so that case is settled
  // first, as time 0.
  if (overlaps(form, from, piece)) return 0;
  b2ShapeCastInput input;
  input.proxyA.Set(piece.GetShape(), 0);
  input.proxyB.Set(&form, 0);
  input.transformA = piece.GetBody()->GetTransform();
  input.transformB = from;
  input.translationB = travel;
  if (b2ShapeCastOutput output; b2ShapeCast(&output, &input)) return output.lambda;
  // The cast can miss a bare touch at the very end that the overlap test still counts.
  if (overlaps(form, {from.p + travel, from.q}, piece)) return 1;
  return std::nullopt;
}

}  // namespace

// Leaves out time and impact, so that a pair equals itself from frame to frame and whichever piece
// found it.
bool Contacts::Pair::operator<(const Pair& other) const {
  return std::tie(firstSerial, secondSerial, trigger) <
         std::tie(other.firstSerial, other.secondSerial, other.trigger);
}

Contacts::Pair& Contacts::add(const ShapeLink& a, const ShapeLink& b, bool trigger) {
  // The lower serial goes first: 7 meeting 3 is stored as 3 and 7, the same as 3 meeting 7.
  if (a.serial > b.serial) return add(b, a, trigger);
  return found_.emplace_back(Pair{a.serial, b.serial, trigger, &a.shape, &b.shape});
}

void Contacts::addCollisions(b2World& world) {
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // `PreSolve` disables the contact when a one-way shape lets the body through, so such a touch
    // is no collision.
    if (!contact->IsTouching() || !contact->IsEnabled()) continue;
    add(ShapeLink::of(*contact->GetFixtureA()), ShapeLink::of(*contact->GetFixtureB()), false);
  }
}

void Contacts::addOverlaps(const std::vector<ShapeLink*>& shapes, const b2World& world,
                           const ContactRules& rules, const AsideTriggers& aside) {
  // The lists and bounds hold for one frame only. `placedOn` fills the bounds again when a layer
  // is first asked for.
  for (auto& links : onLayer_) links.clear();
  piecesOnLayer_.fill(0);
  for (auto& placed : isPlaced_) placed.fill(false);
  for (const ShapeLink* link : shapes) {
    if (!link || link->fixtures().empty()) continue;
    onLayer_[link->layer()].push_back(link);
    piecesOnLayer_[link->layer()] += static_cast<int>(link->fixtures().size());
  }
  for (int layer = 0; layer < kLayerCount; ++layer) {
    partnerPieces_[layer] = 0;
    for (int other = 0; other < kLayerCount; ++other) {
      if (rules.partners(layer).has(other)) partnerPieces_[layer] += piecesOnLayer_[other];
    }
  }
  for (const ShapeLink* link : shapes) {
    if (link && link->shape.trigger) addOverlaps(*link, world, rules, aside);
  }
}

const std::vector<Contacts::Placed>& Contacts::placedOn(int layer, const AsideTriggers* aside) {
  std::vector<Placed>& placed = placed_[aside != nullptr][layer];
  // Marks the layer as placed and learns whether it was already, so its bounds are worked out once
  // however many triggers ask.
  if (std::exchange(isPlaced_[aside != nullptr][layer], true)) return placed;
  placed.clear();
  const auto place = [&](const ShapeLink& link) {
    for (const b2Fixture* piece : link.fixtures()) {
      if (!aside && piece->GetType() == b2Shape::e_chain) continue;
      placed.push_back({piece, boundsOf(*piece->GetShape(), piece->GetBody()->GetTransform())});
    }
  };
  if (aside) {
    for (const ShapeLink* link : aside->onLayer[layer]) place(*link);
  } else {
    for (const ShapeLink* link : onLayer_[layer]) place(*link);
  }
  return placed;
}

// Between the step and the reports nothing moves, so the pieces' bounds hold for every trigger.
template <class Visit>
void Contacts::forPartnersNear(const ShapeLink& trigger, const b2World& world, const AsideTriggers& aside,
                               const b2AABB& bounds, LayerMask partners, Visit visit) {
  // When the partner layers hold few pieces, walking this frame's lists replaces the search of the
  // world. Otherwise the world is searched, and the pieces kept aside are walked as well.
  const bool few = partnerPieces_[trigger.layer()] <= kFewPieces;
  if (!few) forPiecesNear(world, bounds, visit);
  b2AABB reach = bounds;
  if (few) {
    reach.lowerBound -= {kPieceMargin, kPieceMargin};
    reach.upperBound += {kPieceMargin, kPieceMargin};
  }
  // Each turn clears the lowest bit: a mask of 1010 in binary gives layer 1, then layer 3.
  for (std::uint32_t layers = partners.bits(); layers != 0; layers &= layers - 1) {
    const int layer = std::countr_zero(layers);
    for (const Placed& placed : placedOn(layer, few ? nullptr : &aside)) {
      if (b2TestOverlap(reach, placed.bounds)) visit(*placed.piece);
    }
  }
}

void Contacts::addOverlaps(const ShapeLink& trigger, const b2World& world, const ContactRules& rules,
                           const AsideTriggers& aside) {
  const bool bullet = isBullet(trigger);
  for (const b2Fixture* fixture : trigger.fixtures()) {
    const b2Shape& form = *fixture->GetShape();
    const b2Transform& pose = fixture->GetBody()->GetTransform();
    // A bullet starts where its body was before the step but with its present angle, so the sweep
    // is a straight slide without turning.
    const b2Transform from{bullet ? toMetres(trigger.owner()->before().position) : pose.p, pose.q};
    b2AABB reach = boundsOf(form, pose);
    // Covers both ends of the flight, and so everything between them.
    if (bullet) reach.Combine(boundsOf(form, from));

    forPartnersNear(
        trigger, world, aside, reach, rules.partners(trigger.layer()), [&](const b2Fixture& piece) {
          const ShapeLink& other = ShapeLink::of(piece);
          // Equal owners also rule out two parts of the scenery.
          if (other.owner() == trigger.owner() || !rules.meet(trigger, other) || ShapeLink::isLedge(piece))
            return;
          if (!bullet) {
            // A bullet met by an ordinary trigger is skipped here, because its own turn records
            // the pair with time and impact. Two ordinary triggers do find each other twice, and
            // `report` drops the second.
            if (!isBullet(other) && overlaps(form, pose, piece)) add(trigger, other, true);
          } else if (const std::optional<float> time = firstTouch(form, from, pose.p - from.p, piece)) {
            const BodyLink& flight = *trigger.owner();
            Pair& pair = add(trigger, other, true);
            pair.time = *time;
            pair.bullet = &flight.body;
            // The place of the body, not of the touch: a flight from x = 0 to x = 8 with time 0.25
            // gives 2.
            pair.impact = mix(flight.before().position, flight.now().position, *time);
          }
        });
  }
}

void Contacts::report() {
  const auto sooner = [](const Pair& a, const Pair& b) { return a.time < b.time; };
  // Equal pairs are ordered by time, so `unique` keeps the earliest: of touches at 0.7 and 0.2
  // with two pieces of one shape, the one at 0.2 stays.
  std::sort(found_.begin(), found_.end(),
            [&](const Pair& a, const Pair& b) { return a < b || (!(b < a) && sooner(a, b)); });
  found_.erase(
      std::unique(found_.begin(), found_.end(), [](const Pair& a, const Pair& b) { return !(a < b); }),
      found_.end());

  std::vector<Pair> ended, begun, stayed;
  // These set operations need both lists sorted by pair. `last_` is, having been `found_` a report
  // ago, and `forget` keeps its order.
  std::set_difference(last_.begin(), last_.end(), found_.begin(), found_.end(), std::back_inserter(ended));
  std::set_difference(found_.begin(), found_.end(), last_.begin(), last_.end(), std::back_inserter(begun));
  std::set_intersection(found_.begin(), found_.end(), last_.begin(), last_.end(), std::back_inserter(stayed));
  // Beginnings are told in order of time, so a bullet meets the nearer shape first. Being stable,
  // the sort leaves ties in order of serial.
  std::stable_sort(begun.begin(), begun.end(), sooner);
  // Swapped before any hook runs, so that a `forget` called from one works on the list that the
  // next report will compare with.
  last_.swap(found_);
  found_.clear();

  // Unlike beginnings and stays, ends are told without asking whether the shapes are still
  // present.
  for (const Pair& pair : ended) {
    tellBoth(*pair.first, *pair.second, pair.trigger ? &Component::triggerEnd : &Component::collisionEnd);
  }
  for (const Pair& pair : begun) begin(pair);
  for (const Pair& pair : stayed) {
    if (!present(*pair.first) || !present(*pair.second)) continue;
    tellBoth(*pair.first, *pair.second, pair.trigger ? &Component::triggerStay : &Component::collisionStay);
  }
}

void Contacts::begin(const Pair& pair) {
  // Asked for each pair as its turn comes, because the hooks of an earlier pair may have removed
  // either shape. A bullet destroyed by its first hit thus reaches no second.
  if (!present(*pair.first) || !present(*pair.second)) return;
  if (!pair.bullet) {
    return tellBoth(*pair.first, *pair.second,
                    pair.trigger ? &Component::triggerBegin : &Component::collisionBegin);
  }
  // A bullet is told at the point of impact, and flies on from the end of its step if it outlives that.
  Object& shot = pair.bullet->object();
  const Vec2 flownTo = shot.localPosition();
  shot.setPosition(pair.impact);
  const Vec2 impact = shot.localPosition();
  tellBoth(*pair.first, *pair.second, &Component::triggerBegin);
  // Had a hook moved the shot, its local position would differ from the one read back at the
  // impact, and the new place would stand.
  if (!shot.doomed() && shot.localPosition() == impact) shot.setLocalPosition(flownTo);
}

// With its pairs gone from `last_`, the shape gets no end reported, and a later touch counts as a
// new beginning.
void Contacts::forget(const Shape& shape) {
  std::erase_if(last_, [&](const Pair& pair) { return pair.first == &shape || pair.second == &shape; });
}

}  // namespace shabgard
