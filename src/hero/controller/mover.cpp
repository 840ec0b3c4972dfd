/*
 * Turns a requested move into a smoothed velocity and tracks whether the hero stands on something.
 * The physics step probes the ground point and stores the answer in m_Grounded, which Move then
 * reads to decide on steering and jumping. Walker calls Move twice per step, for running and for
 * walking, and both calls share the smoothing state in m_Velocity. Direction lives in the object's
 * x scale, which others change too, so it is read afresh before a turn.
 */
#include "hero/controller/mover.h"

#include <algorithm>

#include "hero/aim/aim_mode.h"
#include "hero/controller/hero_controller.h"
#include "platform/clock/game_time.h"
#include "platform/core/smoothing.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/physics/shapes.h"

namespace shabgard {
namespace {

constexpr float kCheckRadius = 0.2f;
// Walker passes speed times frame time: a speed of 40 at 0.02 seconds makes a move of 0.8 and a
// target velocity of 8.
constexpr float kVelocityPerMove = 10;

/// A ceiling keeps him low; an enemy who lands on his head does not.
bool staysPut(const Shape* shape) {
  const Body* body = shape->body();
  // A shape without a body counts as fixed, so plain level geometry keeps him down.
  return !body || body->kind != BodyKind::Dynamic;
}

}  // namespace

void CharacterController2D::wake() { body_ = object().get<Body>(); }

void CharacterController2D::step() {
  const bool wasGrounded = m_Grounded;
  m_Grounded = false;
  for (const Shape* ground : solidAt(m_GroundCheck)) {
    // His own shapes can lie within the circle and must not count as ground.
    if (&ground->object() == &object()) continue;
    m_Grounded = true;
    if (!wasGrounded) OnLandEvent.fire();
  }
}

void CharacterController2D::Move(float move, bool crouch, bool jump, bool walk) {
  if (m_Grounded || m_AirControl) {
    // Letting go of crouch is not enough under a ceiling: he stays down until the ceiling point is
    // free.
    setCrouching(crouch || std::ranges::any_of(solidAt(m_CeilingCheck), staysPut));
    if (m_wasCrouching) move *= m_CrouchSpeed;

    const Vec2 velocity = body_->velocity();
    // The vertical part is passed through, so smoothing does not work against gravity or a jump.
    const Vec2 target{move * kVelocityPerMove, velocity.y};
    body_->setVelocity(smoothDamp(velocity, target, m_Velocity, m_MovementSmoothing, frameTime()));
    if (!walk) turnToward(move);
  }
  if (m_Grounded && jump) {
    // Cleared at once because the second Move of the same step still sees the jump flag and would
    // push him up again.
    m_Grounded = false;
    body_->addForce({0, m_JumpForce});
  }
}

void CharacterController2D::Flip() {
  m_FacingRight = !m_FacingRight;
  object().setScale(object().scale() * Vec2{-1, 1});
}

/// What he could stand on or bump his head on there: an enemy's head is ground, its sight is not.
std::vector<Shape*> CharacterController2D::solidAt(const Ref<Object>& point) const {
  // An unset check point finds nothing: no ground there, or no ceiling.
  if (!point) return {};
  std::vector<Shape*> found = overlapCircle(point->position(), kCheckRadius, m_WhatIsGround);
  std::erase_if(found, [](const Shape* shape) { return shape->trigger; });
  return found;
}

void CharacterController2D::setCrouching(bool crouching) {
  if (m_CrouchDisableCollider) m_CrouchDisableCollider.get()->setEnabled(!crouching);
  if (crouching == m_wasCrouching) return;
  m_wasCrouching = crouching;
  OnCrouchEvent.fire(crouching ? "true" : "false");
}

void CharacterController2D::turnToward(float move) {
  m_FacingRight = object().scale().x > 0;  // The aim stick and the level turn him too.
  if (move == 0 || (move > 0) == m_FacingRight) return;

  const auto* hero = object().get<playermovement>();
  // While the aim stick decides his direction, moving does not turn him, unless chill is set.
  if (hero && !hero->chill && aimStickTurnsHero()) return;
  Flip();
}

}  // namespace shabgard
