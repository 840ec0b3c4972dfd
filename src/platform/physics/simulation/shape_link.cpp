/*
 * Turns a shape's described geometry into Box2D fixtures, and does as little as it can when
 * something changes. `refresh` compares the shape with the state kept from the last build, then
 * rebuilds, shifts circles in place, moves a static body or leaves things alone. `build` relies on
 * the fields that `refresh` has just set; `release` undoes it, and a null `solver_` marks a link
 * with nothing in the world. Lengths stay in scene units until they are handed to Box2D.
 */
#include <algorithm>

#include "platform/physics/simulation/links.h"

namespace shabgard {
namespace {

constexpr float kSmallestChange = 0.002f;
/// In square metres: Box2D cannot make a polygon of less.
constexpr float kSmallestArea = 1e-4f;
/// In metres a second: slower impacts do not bounce.
constexpr float kSlowestBounce = 0.4f;

// `frame_` is the frame last applied, not the last one seen, so slow drift adds up: 0.0015 units a
// step is passed over once, and acted on at the second step, at 0.003.
bool alike(const Affine& a, const Affine& b) {
  const auto near = [](Vec2 u, Vec2 v) { return (u - v).dot(u - v) < kSmallestChange * kSmallestChange; };
  return near(a.origin, b.origin) && near(a.xAxis, b.xAxis) && near(a.yAxis, b.yAxis);
}

/// Whether Box2D, which welds points that nearly coincide, finds a triangle among these.
bool spansArea(const b2Vec2* points, int count) {
  const auto apart = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) > b2_linearSlop; };
  for (int i = 1; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const b2Vec2 a = points[0], b = points[i], c = points[j];
      // The cross product is twice the triangle's area: legs of 0.02 m give 0.0004 and pass, while
      // 0.008 m by 0.01 m gives 0.00008 and does not.
      if (std::abs(b2Cross(b - a, c - a)) > kSmallestArea && apart(a, b) && apart(b, c) && apart(a, c)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

ShapeLink::ShapeLink(Shape& shape, std::uint64_t serial, b2World& world, AsideTriggers& aside)
    : shape(shape), serial(serial), world_(world), asideTriggers_(aside) {}

ShapeLink::~ShapeLink() { release(); }

void ShapeLink::release() {
  if (!solver_) return;
  if (aside_) {
    // Not `layer_`, which `refresh` has already overwritten by the time it calls this; the link
    // would be sought in the wrong list.
    asideTriggers_.remove(*this, asideLayer_);
    std::erase(owner_->aside, this);
    world_.DestroyBody(solver_);
    aside_ = false;
  } else if (owner_) {
    for (b2Fixture* fixture : fixtures_) solver_->DestroyFixture(fixture);
  } else {
    world_.DestroyBody(solver_);
  }
  fixtures_.clear();
  solver_ = nullptr;
  owner_ = nullptr;
}

bool ShapeLink::refresh(BodyLink* owner, Geometry& scratch, bool beforeStep) {
  const Object& object = shape.object();
  const Pose pose = Pose::of(owner ? owner->body.object() : object);
  // The frame is relative to the body: with the body at (10, 0) turned by 90 degrees and the
  // object at (10, 3), the difference (0, 3) turns back to (3, 0). A shape carried along by its
  // body thus keeps its frame.
  Affine inWorld = object.toWorld();
  inWorld.origin -= pose.position;
  const Affine frame = Affine::of({}, -pose.angle) * inWorld * Affine::of(shape.offset);
  const Surface surface{shape.trigger, shape.friction, shape.bounce};

  const bool aside = surface.trigger && owner && asideTriggers_.fewPartners[object.layer()];
  // A trigger that goes aside or comes back, or changes its layer while aside, is built anew.
  const bool regrouped = solver_ && (aside != aside_ || (aside_ && layer_ != object.layer()));
  bool stale = !solver_ || owner != owner_ || surface != surface_ || !alike(frame, frame_) || regrouped;
  if (stale || shape.resizable()) {
    scratch.pieces.clear();
    scratch.outlines.clear();
    shape.describe(scratch);
    stale = stale || scratch != geometry_;
  }
  // Compared before the old values are overwritten below. Without an owner the frame does not
  // depend on the pose, so movement shows here and not in `stale`.
  const bool moved = !owner && pose != pose_;
  const bool refiltered = layer_ != object.layer() || reversed_ != shape.reversed;
  pose_ = pose;
  layer_ = object.layer();
  reversed_ = shape.reversed;

  // Box2D makes no contacts for a trigger, so its fixtures matter only to the broad phase, which a step
  // updates for the bodies that it moves. Rebuilding them would make the step pair them anew.
  const bool inPlace = stale && beforeStep && !regrouped && owner == owner_ && surface == surface_ &&
                       scratch == geometry_ && reshape(frame);
  // `reshape` comes last in that condition because it alters the circles. `scratch` can be
  // compared there, as `stale` is true only once `describe` has filled it for this shape.
  if (inPlace) {
    stale = false;
  }
  if (stale) {
    release();
    layer_ = object.layer();
    owner_ = owner;
    frame_ = frame;
    surface_ = surface;
    std::swap(geometry_, scratch);
    build(aside);
  } else if (moved) {
    // Wakes what rests on the old place; the call at the end does so for the new one.
    wakeNeighbours();
    solver_->SetTransform(toMetres(pose.position), toRadians(pose.angle));
  } else if (!refiltered) {
    return inPlace && !aside_;
  }
  if (refiltered) {
    for (b2Fixture* fixture : fixtures_) fixture->Refilter();
  }
  wakeNeighbours();
  return inPlace && !aside_;  // the broad phase has nothing to bring up to date for one set aside
}

void ShapeLink::build(bool aside) {
  if (owner_ && aside) {
    b2BodyDef definition;
    definition.enabled = false;  // so that its fixtures have no place in the broad phase
    definition.position = owner_->solver.GetPosition();
    definition.angle = owner_->solver.GetAngle();
    solver_ = world_.CreateBody(&definition);
    aside_ = true;
    asideLayer_ = layer_;
    asideTriggers_.add(*this, layer_);
    owner_->aside.push_back(this);
  } else if (owner_) {
    solver_ = &owner_->solver;
  } else {
    b2BodyDef definition;
    definition.position = toMetres(pose_.position);
    definition.angle = toRadians(pose_.angle);
    solver_ = world_.CreateBody(&definition);
  }
  for (const Piece& piece : geometry_.pieces) addPiece(piece);
  for (const std::vector<Vec2>& outline : geometry_.outlines) addOutline(outline);
  // With `solver_` null again, each later `refresh` tries anew.
  if (fixtures_.empty()) release();  // scaled down to nothing
}

void ShapeLink::follow() const {
  if (aside_) solver_->SetTransform(owner_->solver.GetPosition(), owner_->solver.GetAngle());
}

bool ShapeLink::reshape(const Affine& frame) {
  // A released link has no owner, so it stops here before `solver_` is read. Equal counts show
  // that `addPiece` skipped nothing, so fixture i belongs to piece i.
  if (!surface_.trigger || !owner_ || !geometry_.outlines.empty() ||
      geometry_.pieces.size() != fixtures_.size()) {
    return false;
  }
  if (!aside_ && (solver_->GetType() == b2_staticBody || !solver_->IsAwake() || !solver_->IsEnabled()))
    return false;
  const float scale = std::max(frame.xAxis.length(), frame.yAxis.length()) / kUnitsPerMetre;
  for (std::size_t i = 0; i < fixtures_.size(); ++i) {
    const Piece& piece = geometry_.pieces[i];
    if (piece.count != 1 || piece.radius * scale <= 0 || fixtures_[i]->GetType() != b2Shape::e_circle) {
      return false;
    }
  }
  for (std::size_t i = 0; i < fixtures_.size(); ++i) {
    const Piece& piece = geometry_.pieces[i];
    auto& circle = *static_cast<b2CircleShape*>(fixtures_[i]->GetShape());
    circle.m_p = toMetres(frame.point(piece.points[0]));
    circle.m_radius = piece.radius * scale;
  }
  frame_ = frame;
  return true;
}

void ShapeLink::addPiece(const Piece& piece) {
  // Where there are outlines, they do the colliding and the pieces become sensors, which
  // `forPiecesNear` still finds though it skips chains.
  const bool solid = piece.ledge || geometry_.outlines.empty();
  b2Vec2 points[Piece::kMaxPoints];
  for (int i = 0; i < piece.count; ++i) points[i] = toMetres(frame_.point(piece.points[i]));

  if (piece.count == 1) {
    b2CircleShape circle;
    circle.m_p = points[0];
    // A circle cannot be stretched, so the larger scale counts: radius 2 scaled by 1.5 and 1 gives
    // 2 * 1.5 / 5 = 0.6 m.
    circle.m_radius = piece.radius * std::max(frame_.xAxis.length(), frame_.yAxis.length()) / kUnitsPerMetre;
    if (circle.m_radius > 0) addFixture(circle, solid, piece.ledge);
  } else if (spansArea(points, piece.count)) {
    b2PolygonShape polygon;
    polygon.Set(points, piece.count);
    addFixture(polygon, solid, piece.ledge);
  }
}

void ShapeLink::addOutline(const std::vector<Vec2>& outline) {
  if (std::abs(frame_.determinant()) < kSmallestChange) return;
  std::vector<b2Vec2> points;
  for (Vec2 point : outline) points.push_back(toMetres(frame_.point(point)));
  // A chain collides on one side only, which the order of its points decides. Mirroring reverses
  // that order, and would leave the ground solid from within.
  if (frame_.mirrored()) std::reverse(points.begin(), points.end());
  b2ChainShape chain;
  chain.CreateLoop(points.data(), static_cast<int>(points.size()));
  addFixture(chain, true, false);
}

void ShapeLink::addFixture(const b2Shape& form, bool solid, bool ledge) {
  b2FixtureDef definition;
  definition.shape = &form;
  definition.isSensor = surface_.trigger || !solid;
  definition.friction = surface_.friction;
  definition.restitution = surface_.bounce;
  definition.restitutionThreshold = kSlowestBounce;
  definition.filter.groupIndex = ledge ? kLedgeGroup : 0;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  fixtures_.push_back(solver_->CreateFixture(&definition));
}

// Box2D lets bodies sleep on through changes to what they rest on.
void ShapeLink::wakeNeighbours() const {
  // Nothing rests on a trigger, and one set aside has no bounds in the broad phase to read below.
  if (surface_.trigger) return;
  for (const b2Fixture* fixture : fixtures_) {
    if (fixture->GetType() == b2Shape::e_chain) continue;
    forPiecesNear(world_, fixture->GetAABB(0), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
  }
}

}  // namespace shabgard
