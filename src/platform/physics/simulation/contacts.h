#pragma once

#include <vector>

#include "platform/physics/simulation/contact_rules.h"

namespace shabgard {

/// Finds the pairs of shapes that touch after a step, and tells their components what has begun, stayed
/// and ended since the step before.
class Contacts {
 public:
  void addCollisions(b2World& world);
  void addOverlaps(const ShapeLink& trigger, const b2World& world, const ContactRules& rules);
  /// Reports the pairs added since the last call.
  void report();
  void forget(const Shape& shape);

 private:
  struct Pair {
    std::uint64_t firstSerial;
    std::uint64_t secondSerial;
    bool trigger;
    Shape* first;
    Shape* second;
    float time = 1;          ///< How far into the step a bullet got there.
    Body* bullet = nullptr;  ///< Valid during the pair's own step only.
    Vec2 impact{};

    bool operator<(const Pair& other) const;
  };

  Pair& add(const ShapeLink& a, const ShapeLink& b, bool trigger);
  static void begin(const Pair& pair);

  std::vector<Pair> last_;
  std::vector<Pair> found_;
};

}  // namespace shabgard
