#include "platform/physics/simulation/physics.h"

#include <algorithm>
#include <utility>

#include "platform/physics/body.h"
#include "platform/physics/simulation/contacts.h"
#include "platform/scene/roster.h"

namespace shabgard {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

std::uint64_t stepsSoFar = 0;

}  // namespace

std::uint64_t physicsStepNumber() { return stepsSoFar; }

/// A link is made when its component is enabled and deleted when it is disabled.
struct Physics::State {
  State() {
    world.SetContactFilter(&rules);
    world.SetContactListener(&rules);
    const b2BodyDef nowhere;
    cue = world.CreateBody(&nowhere);
  }

  template <class Visit>
  void forBodies(Visit visit) {
    for (BodyLink* link : bodies.places()) {
      if (link) visit(*link);
    }
  }

  void followObjects() {
    forBodies([](BodyLink& link) { link.followObject(); });
  }

  /// Parents go first, as placing an object moves those below it.
  void show(float fraction) {
    nested.clear();
    forBodies([&](BodyLink& link) { link.depth == 0 ? link.show(fraction) : nested.push_back(&link); });
    std::sort(nested.begin(), nested.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (BodyLink* link : nested) link->show(fraction);
  }

  ContactRules rules;
  b2World world{toMetres({0, -Body::kGravity})};
  /// A body without fixtures. Placing it makes Box2D look for new contacts at the start of the next step,
  /// as making a fixture does, so that a trigger that moves in place leaves the timing of contacts as it was.
  b2Body* cue = nullptr;
  AsideTriggers aside;  // before the links, which leave it as they go
  Roster<BodyLink> bodies;
  Roster<ShapeLink> shapes;
  std::vector<Ref<Shape>> unplaced;
  std::uint64_t nextSerial = 0;
  Contacts contacts;
  Geometry scratch;
  std::vector<BodyLink*> nested;
};

Physics::Physics() : state_(std::make_unique<State>()) { ++stepsSoFar; }
Physics::~Physics() = default;

void Physics::add(Body& body) {
  body.link_ = new BodyLink(body, state_->world);
  state_->bodies.add(*body.link_, body.link_->slot);
}

void Physics::remove(Body& body) {
  state_->bodies.remove(body.link_->slot);
  delete std::exchange(body.link_, nullptr);
}

// Its fixtures wait until they are needed: its body may yet have to be enabled, or its object be placed.
void Physics::add(Shape& shape) {
  shape.link_ = new ShapeLink(shape, state_->nextSerial++, state_->world, state_->aside);
  state_->shapes.add(*shape.link_, shape.link_->slot);
  state_->unplaced.emplace_back(shape);
}

void Physics::remove(Shape& shape) {
  state_->shapes.remove(shape.link_->slot);
  delete std::exchange(shape.link_, nullptr);
}

void Physics::forget(const Shape& shape) { state_->contacts.forget(shape); }

void Physics::refresh(Shape& shape) {
  const Body* body = shape.body();
  shape.link_->refresh(body ? body->link_ : nullptr, state_->scratch);
}

const AsideTriggers& Physics::asideForQuery() {
  worldForQuery();
  return state_->aside;
}

const b2World& Physics::worldForQuery() {
  for (const Ref<Shape>& shape : state_->unplaced) {
    if (!shape || !shape->link_) continue;
    if (const Body* body = shape->body()) body->link_->followObject();
    refresh(*shape);
  }
  state_->unplaced.clear();
  return state_->world;
}

void Physics::settle() {
  state_->followObjects();
  state_->show(1);
}

void Physics::step(float seconds) {
  ++stepsSoFar;
  State& the = *state_;
  the.bodies.compact();
  the.shapes.compact();
  the.unplaced.clear();
  the.followObjects();
  bool movedInPlace = false;
  for (ShapeLink* link : the.shapes.places()) {
    if (!link) continue;
    const Body* body = link->shape.body();
    movedInPlace |= link->refresh(body ? body->link_ : nullptr, the.scratch, true);
  }
  if (movedInPlace) the.cue->SetTransform(b2Vec2_zero, 0);

  the.forBodies([](BodyLink& link) { link.beforeStep(); });
  the.world.Step(seconds, kVelocityIterations, kPositionIterations);
  the.forBodies([](BodyLink& link) {
    link.afterStep();
    link.carryAside();
  });
  the.show(1);

  the.contacts.addCollisions(the.world);
  the.contacts.addOverlaps(the.shapes.places(), the.world, the.rules, the.aside);
  the.contacts.report();
  // Hysteresis keeps a crowd's triggers from going aside and back as the pieces come and go.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    const int pieces = the.contacts.partnerPieces(layer);
    if (pieces <= Contacts::kFewPieces) the.aside.fewPartners[layer] = true;
    if (pieces > 2 * Contacts::kFewPieces) the.aside.fewPartners[layer] = false;
  }
}

void Physics::interpolate(float fraction) {
  state_->followObjects();
  state_->show(fraction);
}

}  // namespace shabgard
