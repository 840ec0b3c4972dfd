/*
 * Keeps a Box2D body and its object in step. `followObject` takes in moves made from outside,
 * `beforeStep` hands settings, velocity and force to the solver, `afterStep` reads the outcome
 * back, and `show` gives the object a pose between the last two. `before_` and `now_` are the
 * poses around the latest step, while `shown_` is what the object was last known to have. Moves
 * from outside have to be taken in before `show`, which overwrites the object's pose.
 */
#include <algorithm>
#include <utility>

#include "platform/physics/simulation/links.h"

namespace shabgard {
namespace {

/// Less than this is rounding, as when an object changes parents.
constexpr float kSmallestMove = 0.001f;
constexpr float kSmallestMass = 0.0001f;
/// Every body turns as if its mass lay this many metres from its middle.
constexpr float kTurningRadius = 0.2f;

b2Body& newBody(b2World& world) {
  const b2BodyDef definition;
  return *world.CreateBody(&definition);
}

b2BodyType typeOf(BodyKind kind) {
  // Indexed by the value of `BodyKind`, so the order has to match its enumerators.
  constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
  return kTypes[static_cast<int>(kind)];
}

}  // namespace

BodyLink::BodyLink(Body& body, b2World& world) : body(body), solver(newBody(world)) {
  before_ = now_ = Pose::of(body.object());
  solver.SetType(typeOf(body.kind));
  place();
  remember();
}

// Shapes go first, while the solver body still exists. Each release has to take its entry off the
// list, or these loops would not end.
BodyLink::~BodyLink() {
  while (!aside.empty()) aside.back()->release();
  while (b2Fixture* fixture = solver.GetFixtureList()) ShapeLink::of(*fixture).release();
  solver.GetWorld()->DestroyBody(&solver);
}

void BodyLink::place() {
  solver.SetTransform(toMetres(now_.position), toRadians(now_.angle));
  solver.SetAwake(true);
  carryAside();
}

void BodyLink::carryAside() const {
  for (const ShapeLink* link : aside) link->follow();
}

void BodyLink::remember() {
  const Object& object = body.object();
  shown_ = Pose::of(object);
  shownLocal_ = object.localPosition();
  shownParent_ = object.parent();
  depth = 0;
  for (const Object* above = shownParent_; above; above = above->parent()) ++depth;
}

// If a parent carries the object 3 to the right, both poses gain 3 and the motion between them is
// kept. If the object is put somewhere, both become that place, so `show` does not glide there.
void BodyLink::followObject() {
  const Object& object = body.object();
  const Pose found = Pose::of(object);
  if (found == shown_) return;

  // What a parent carries keeps its own motion; what the game puts somewhere is exactly there.
  const bool carried = object.parent() == shownParent_ && object.localPosition() == shownLocal_;
  const auto follow = [&](float value, float shown, float& before, float& now) {
    if (carried) {
      before += value - shown;
      now += value - shown;
    } else if (std::abs(value - shown) > kSmallestMove) {
      before = now = value;
    }
  };
  follow(found.position.x, shown_.position.x, before_.position.x, now_.position.x);
  follow(found.position.y, shown_.position.y, before_.position.y, now_.position.y);
  // The angle has no carried case: any change sets both poses, which ends a turn in progress.
  if (found.angle != shown_.angle) before_.angle = now_.angle = found.angle;
  place();
  remember();
}

// With `before_` at 0 and `now_` at 4, a fraction of 0.25 shows 1. Remembering the result keeps
// `followObject` from taking it for a move from outside.
void BodyLink::show(float fraction) {
  const Pose pose = fraction >= 1 ? now_
                                  : Pose{mix(before_.position, now_.position, fraction),
                                         mix(before_.angle, now_.angle, fraction)};
  Object& object = body.object();
  if (pose.position != object.position()) object.setPosition(pose.position);
  if (pose.angle != object.angle()) object.setAngle(pose.angle);
  remember();
}

// A body turns about the middle of its solid shapes.
void BodyLink::weigh() {
  b2MassData data{std::max(body.mass, kSmallestMass), b2Vec2_zero, 0};
  if (!body.freezeRotation) {
    if (const b2AABB bounds = solidBounds({}); bounds.IsValid()) data.center = bounds.GetCenter();
    // Box2D wants the inertia about the body's origin and takes the centre's share off again. Mass
    // 2 with its centre 0.5 away gives 2 * (0.04 + 0.25) = 0.58, of which 0.08 is left about the
    // centre.
    data.I = data.mass * (kTurningRadius * kTurningRadius + data.center.LengthSquared());
  }
  solver.SetMassData(&data);
}

void BodyLink::beforeStep() {
  before_ = now_;
  solver.SetType(typeOf(body.kind));
  solver.SetFixedRotation(body.freezeRotation);
  solver.SetLinearDamping(body.drag);
  solver.SetAngularDamping(body.spinDrag);
  const float gravityScale = body.freezeY ? 0 : body.gravityScale;
  // A sleeping body would not notice that its gravity has changed.
  if (gravityScale != solver.GetGravityScale()) solver.SetAwake(true);
  solver.SetGravityScale(gravityScale);

  // Comes after the type and the fixed rotation, since changing either makes Box2D work out the
  // mass anew, and before the velocities, which Box2D adjusts when the centre of mass shifts.
  weigh();

  const Vec2 free{body.freezeX ? 0.f : 1.f, body.freezeY ? 0.f : 1.f};
  solver.SetLinearVelocity(toMetres(body.velocity_ * free));
  solver.SetAngularVelocity(body.freezeRotation ? 0 : toRadians(body.spin_));
  // Taking the force clears it, so it acts for one step. Its part along a frozen axis is dropped,
  // not saved up.
  const Vec2 force = std::exchange(body.force_, {}) * free;
  if (force != Vec2{}) solver.ApplyForceToCenter(toMetres(force), true);
}

void BodyLink::afterStep() {
  body.velocity_ = toUnits(solver.GetLinearVelocity());
  body.spin_ = toDegrees(solver.GetAngularVelocity());
  if (!solver.IsAwake()) return;

  // Only what did move is converted back, so that rounding cannot make a body creep.
  const b2Vec2 from = toMetres(now_.position), to = solver.GetPosition();
  if (to.x != from.x && !body.freezeX) now_.position.x = toUnits(to).x;
  if (to.y != from.y && !body.freezeY) now_.position.y = toUnits(to).y;
  if (solver.GetAngle() != toRadians(now_.angle)) now_.angle = toDegrees(solver.GetAngle());

  // Box2D cannot lock one axis, so a push along it is undone.
  if (body.freezeX) body.velocity_.x = 0;
  if (body.freezeY) body.velocity_.y = 0;
  // `now_` has kept its old value on the frozen axis, so placing the solver body there takes back
  // the push.
  if ((body.freezeX && to.x != from.x) || (body.freezeY && to.y != from.y)) place();
}

b2AABB BodyLink::solidBounds(const Pose& at) const {
  const b2Transform pose = at.inMetres();
  // Starts inside out, so that the first piece combined sets the bounds. With no solid piece they
  // stay invalid, which `weigh` checks for.
  b2AABB bounds{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
  for (const b2Fixture* fixture = solver.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (!fixture->IsSensor()) bounds.Combine(boundsOf(*fixture->GetShape(), pose));
  }
  return bounds;
}

}  // namespace shabgard
