#pragma once

namespace shabgard {

class Object;

/// Bends the two bones above `hand` so that it takes the place and the angle of `target`, or comes as near
/// as the arm's length allows. The bones hang down at angle 0 and the elbow bends forward. At a `weight`
/// below 1 the arm goes only that part of the way from its present pose.
void reach(Object& hand, const Object& target, float weight = 1);

}  // namespace shabgard
