#pragma once

#include <memory>

#include "platform/core/service.h"

class b2World;

namespace shabgard {

class Body;
class Shape;
struct AsideTriggers;

/// Runs the bodies and shapes of the scene on Box2D. Objects are the truth: what the game did to them is
/// taken over before each step, and what the step did is written back after it.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics();

  /// Before the components' `step`: takes the objects from where they were drawn to where they are.
  void settle();
  /// Moves the bodies, then reports the contacts.
  void step(float seconds);
  /// After the frame's steps: puts the objects that far between their last two poses, for drawing.
  void interpolate(float fraction);

  void add(Body& body);
  void remove(Body& body);
  void add(Shape& shape);
  void remove(Shape& shape);
  /// Drops the contacts of a shape that is about to be freed.
  void forget(const Shape& shape);

  /// The world with every live shape in it.
  const b2World& worldForQuery();
  /// The triggers that are not in that world's tree, brought up to date as the world is.
  const AsideTriggers& asideForQuery();

 private:
  struct State;

  void refresh(Shape& shape);

  std::unique_ptr<State> state_;
};

}  // namespace shabgard
