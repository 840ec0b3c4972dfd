#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/component.h"

namespace shabgard {

class BodyLink;

enum class BodyKind {
  Dynamic,    ///< Moved by gravity, forces and collisions.
  Kinematic,  ///< Moved by its velocity alone.
  Fixed,
};
constexpr std::array<const char*, 3> enumNames(BodyKind) { return {"dynamic", "kinematic", "fixed"}; }

/// Lets physics move its object, with the shapes on it and below it. The game may still place the object
/// itself at any time, and the body goes on from there. Every field can be changed at run time.
class Body : public Component {
 public:
  static constexpr float kGravity = 9.81f;  ///< Units a second squared, at a `gravityScale` of 1.

  BodyKind kind = BodyKind::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;  ///< The share of its speed that it loses in a second, roughly.
  float spinDrag = 0.05f;
  bool freezeX = false;
  bool freezeY = false;
  bool freezeRotation = false;
  bool bullet = false;  ///< Its triggers meet all that lies on its way, however fast it flies.

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 velocity) { velocity_ = velocity; }
  /// Degrees a second, anticlockwise.
  float spin() const { return spin_; }
  void setSpin(float spin) { spin_ = spin; }
  /// Pushes throughout the next physics step, whatever is written to the velocity until then.
  void addForce(Vec2 force) { force_ += force; }

  void enable() override;
  void disable() override;

  EXPOSE(kind, mass, gravityScale, drag, spinDrag, freezeX, freezeY, freezeRotation, bullet, setVelocity,
         setSpin, addForce)

 private:
  friend class BodyLink;
  friend class Physics;

  Vec2 velocity_;
  float spin_ = 0;
  Vec2 force_;
  BodyLink* link_ = nullptr;
};

/// Grows at every physics step, and with each scene's physics: it stays the same through the components'
/// `step` of one fixed step, and no two fixed steps share it, so that what is worked out once a step can
/// tell its own from an earlier one's.
std::uint64_t physicsStepNumber();

}  // namespace shabgard
