// An object's pose and its place among other objects.

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace shabgard {

void Object::setLocalPose(Vec2 position, float degrees, Vec2 scale) {
  position_ = position;
  angle_ = degrees;
  scale_ = scale;
  markWorldStale();
}

// Everything below a stale object is stale already, which keeps repeated writes cheap.
void Object::markWorldStale() {
  if (worldStale_) return;
  worldStale_ = true;
  for (const auto& child : children_) child->markWorldStale();
}

// Asking the parent for `toWorld` refreshes stale ancestors first, so a fresh object never lies
// below a stale one. The early return in `markWorldStale` rests on this.
const Affine& Object::refreshWorld() const {
  const Affine local = Affine::of(position_, angle_, scale_);
  toWorld_ = parent_ ? parent_->toWorld() * local : local;
  worldStale_ = false;
  return toWorld_;
}

void Object::setPosition(Vec2 position) {
  // Below an unturned, unscaled parent at (10, 0), the world position (12, 0) is stored as (2, 0).
  setLocalPosition(parent_ ? parent_->toWorld().inverse().point(position) : position);
}

float Object::angle() const {
  if (!parent_) return angle_;
  // A mirrored parent reverses the sense of turning: with the parent at 30 degrees and a local
  // angle of 10, the result is 20.
  return parent_->angle() + (parent_->toWorld().mirrored() ? -angle_ : angle_);
}

void Object::setAngle(float degrees) {
  if (!parent_) return setLocalAngle(degrees);
  // The reverse of `angle`: to reach 20 below a mirrored parent at 30, the turn of -10 is stored
  // as 10.
  const float turn = degrees - parent_->angle();
  setLocalAngle(parent_->toWorld().mirrored() ? -turn : turn);
}

Object* Object::child(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // The first child of a matching name decides. With two children named `Arm`, the path
    // `Arm/Hand` looks only into the first.
    return slash == path.npos ? child.get() : child->child(path.substr(slash + 1));
  }
  return nullptr;
}

Object* Object::descendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->descendant(name)) return found;
  }
  return nullptr;
}

bool Object::contains(const Object& other) const {
  return &other == this || (other.parent_ && contains(*other.parent_));
}

bool Object::inWorld() const { return parent_ ? parent_->inWorld() : topOfWorld_; }

Object& Object::adopt(std::unique_ptr<Object> child) {
  Object& added = *children_.emplace_back(std::move(child));
  added.parent_ = this;
  // The child may have worked out its world pose while it had no parent.
  added.markWorldStale();
  added.refreshActive();
  return added;
}

std::unique_ptr<Object> Object::release() {
  // The object must stand in one of these two lists, since the place found is used without a test.
  auto& siblings = parent_ ? parent_->children_ : World::current().tops_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership is taken out first; erasing a slot that still owned the object would destroy it.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  topOfWorld_ = false;
  markWorldStale();
  return self;
}

namespace {

Vec2 scaleInWorld(const Object* object) {
  return object ? scaleInWorld(object->parent()) * object->scale() : Vec2{1, 1};
}

}  // namespace

void Object::setParent(Object* parent) {
  // Besides a move that changes nothing, this refuses objects outside the world and a parent from
  // the object's own subtree, which would close the tree into a ring.
  if (parent == parent_ || !inWorld() || (parent && (contains(*parent) || !parent->inWorld()))) return;
  // Measured before `release`, while the old parents still count.
  const Vec2 place = position();
  const float turn = angle();
  const Vec2 size = scaleInWorld(this), outer = scaleInWorld(parent);

  World::treeChanged(*this);  // where it stood; `refreshActive` tells of where it goes
  std::unique_ptr<Object> self = release();
  (parent ? parent->children_ : World::current().tops_).push_back(std::move(self));
  parent_ = parent;
  topOfWorld_ = !parent;
  kept_ = false;
  // A world scale of 6 below a parent of scale 4 becomes 1.5. If either outer axis is 0 there is
  // nothing to divide by, and the local scale stays as it was.
  if (outer.x != 0 && outer.y != 0) setScale({size.x / outer.x, size.y / outer.y});
  setAngle(turn);
  setPosition(place);
  // Comes last, so that components which wake or stop already find the new pose and parent.
  refreshActive();
}

void Object::detachChildren() {
  // Outside the world `setParent` returns without moving anything, and the loop below would never
  // end.
  if (!inWorld()) return;
  while (!children_.empty()) children_.front()->setParent(nullptr);
}

}  // namespace shabgard
