#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace shabgard {

class Body;

/// Moves a hero's body: it eases his velocity toward what he asks for, turns him that way, adds its own
/// push to a jump from the ground, and keeps him low and slow under a ceiling.
class CharacterController2D : public Component {
 public:
  float m_JumpForce = 400;
  float m_CrouchSpeed = 0.36f;        ///< The share of a move that is left while crouching.
  float m_MovementSmoothing = 0.05f;  ///< Seconds.
  bool m_AirControl = false;
  LayerMask m_WhatIsGround;
  Ref<Object> m_GroundCheck, m_CeilingCheck;
  Ref<Shape> m_CrouchDisableCollider;
  Event OnLandEvent;
  Event OnCrouchEvent;  ///< Passes whether he crouches now.

  bool m_Grounded = false;
  bool m_FacingRight = true;
  bool m_wasCrouching = false;
  Vec2 m_Velocity;  ///< The state of the smoothing.

  /// One physics step's worth of `move`. A `walk` never turns him.
  void Move(float move, bool crouch, bool jump, bool walk);
  void Flip();

  void wake() override;
  void step() override;

  EXPOSE(m_JumpForce, m_CrouchSpeed, m_MovementSmoothing, m_AirControl, m_WhatIsGround, m_GroundCheck,
         m_CeilingCheck, m_CrouchDisableCollider, OnLandEvent, OnCrouchEvent, m_Grounded, m_FacingRight,
         m_wasCrouching, m_Velocity, Move, Flip)

 private:
  std::vector<Shape*> solidAt(const Ref<Object>& point) const;
  void setCrouching(bool crouching);
  void turnToward(float move);

  Ref<Body> body_;
};

}  // namespace shabgard
