#pragma once

#include <cmath>

namespace shabgard {

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }
constexpr float clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// The point `fraction` of the way between two numbers, vectors or colours; it never overshoots.
template <class T>
constexpr T mix(const T& from, const T& to, float fraction) {
  return from + (to - from) * clamp01(fraction);
}

/// A point or a direction in the plane. y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  /// The unit vector at `degrees`, anticlockwise from +x.
  static Vec2 atAngle(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  float length() const { return std::sqrt(dot(*this)); }
  float angle() const { return toDegrees(std::atan2(y, x)); }

  /// The same direction at length 1; zero stays zero.
  Vec2 normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2{};
  }
};

inline float distance(Vec2 from, Vec2 to) { return (to - from).length(); }

}  // namespace shabgard
