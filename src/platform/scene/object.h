#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/affine.h"
#include "platform/scene/component_type.h"
#include "platform/scene/ref.h"

namespace shabgard {

/// Whether a search among children also enters inactive objects.
enum class Search { Active, All };

/// One thing in a scene: a name, a pose, its components and its child objects. An object takes part in
/// the game while it and all its parents are active; it can be read and written at any time.
class Object final : public Entity {
 public:
  explicit Object(std::string name = {});
  ~Object();

  const std::string& name() const { return name_; }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string path() const;

  const std::string& tag() const { return tag_; }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  void setTag(std::string_view tag);

  /// The physics layer, 0 to 31.
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  /// Active itself, below active parents, and in the world (a template's objects are not).
  bool active() const { return active_; }
  void setActive(bool active);
  void show() { setActive(true); }
  void hide() { setActive(false); }

  /// Removes the object and its children at the end of this frame, or after `seconds` of game time.
  void destroy(float seconds = 0);
  /// Whether it goes at the end of this frame, by an immediate `destroy` of itself or of a parent.
  bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
  /// Moves the object to the top of the scene and spares it at scene loads.
  void keepAcrossScenes();
  bool kept() const { return kept_; }

  // The pose, relative to the parent. Angles are degrees, anticlockwise.
  Vec2 localPosition() const { return position_; }
  float localAngle() const { return angle_; }
  Vec2 scale() const { return scale_; }
  void setLocalPosition(Vec2 position) { setLocalPose(position, angle_, scale_); }
  void setLocalAngle(float degrees) { setLocalPose(position_, degrees, scale_); }
  void setScale(Vec2 scale) { setLocalPose(position_, angle_, scale); }
  void setLocalPose(Vec2 position, float degrees, Vec2 scale);

  /// Depth behind the plane of play; only parallax reads it.
  float z() const { return z_; }
  void setZ(float z) { z_ = z; }

  // The pose in the world. A negative x scale above mirrors the axes, and with them the sense of turning.
  const Affine& toWorld() const { return worldStale_ ? refreshWorld() : toWorld_; }
  Vec2 position() const { return toWorld().origin; }
  void setPosition(Vec2 position);
  void moveBy(Vec2 offset) { setPosition(position() + offset); }
  float angle() const;
  void setAngle(float degrees);
  Vec2 right() const { return toWorld().xAxis.normalized(); }
  Vec2 up() const { return toWorld().yAxis.normalized(); }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// The child at a path of names ("Arm/Hand"), or none.
  Object* child(std::string_view path) const;
  /// The first object of that name anywhere below, or none.
  Object* descendant(std::string_view name) const;
  /// Whether `other` is this object or lies below it.
  bool contains(const Object& other) const;
  /// Moves under `parent`, or with none to the top of the scene, keeping the pose in the world.
  void setParent(Object* parent);
  void detachChildren();
  /// Takes a tree that is not yet in the world as the last child.
  Object& adopt(std::unique_ptr<Object> child);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component& add(const ComponentType& type);
  template <class T>
  T& add() {
    return static_cast<T&>(add(*kindOf<T>().types().front()));
  }

  /// The first component of exactly that type, or none.
  Component* get(const ComponentType& type) const;
  // The first component that is a `T`, or none. Children and parents include the object itself.
  template <class T>
  T* get() const {
    return static_cast<T*>(get(kindOf<T>()));
  }
  template <class T>
  T* getInChildren(Search search = Search::Active) const {
    return static_cast<T*>(getInChildren(kindOf<T>(), search));
  }
  template <class T>
  T* getInParents() const {
    return static_cast<T*>(getInParents(kindOf<T>()));
  }
  template <class T>
  std::vector<T*> allInChildren(Search search = Search::Active) const {
    std::vector<Component*> found;
    collect(kindOf<T>(), search, found);
    std::vector<T*> typed;
    for (Component* component : found) typed.push_back(static_cast<T*>(component));
    return typed;
  }

  /// Calls the operation of that name on every component that has one; false when none has.
  bool send(std::string_view operation, std::span<const Node> arguments = {});

 private:
  friend class Component;
  friend class Copier;
  friend class World;

  const Affine& refreshWorld() const;
  void markWorldStale();
  bool inWorld() const;
  std::unique_ptr<Object> release();
  void refreshActive();
  void spreadActive(bool parentActive, std::vector<Component*>& changed);

  Component* get(const ComponentKind& kind) const;
  Component* getInChildren(const ComponentKind& kind, Search search) const;
  Component* getInParents(const ComponentKind& kind) const;
  void collect(const ComponentKind& kind, Search search, std::vector<Component*>& found) const;

  Vec2 position_;
  float angle_ = 0;
  Vec2 scale_{1, 1};
  mutable Affine toWorld_;
  mutable bool worldStale_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool topOfWorld_ = false;
  bool kept_ = false;
  bool doomed_ = false;
  int layer_ = 0;
  float z_ = 0;
  int tagSlot_ = -1;  ///< Its places in the world's indices, while active.
  int nameSlot_ = -1;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_;
};

/// The tag of an object that has none.
inline constexpr std::string_view kUntagged = "Untagged";

}  // namespace shabgard
