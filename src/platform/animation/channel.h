#pragma once

#include <string>

#include "platform/content/node.h"
#include "platform/scene/ref.h"

namespace shabgard {

/// One number that clips can move: a property of the animator's object (".") or of one below it.
struct Channel {
  enum class Property { X, Y, Angle, ScaleX, ScaleY, Active, Red, Green, Blue, Alpha, Field };

  std::string target;
  Property property = Property::Angle;
  std::string component{};  ///< With `field`, for `Property::Field`.
  std::string field{};

  bool operator==(const Channel&) const = default;
};

/// A channel as found on one tree of objects. It holds the number only while some clip keys it: `take`
/// notes the resting value, and `release` puts that back.
class BoundChannel {
 public:
  BoundChannel(const Channel& channel, Object& root);

  bool found() const { return bool(target_); }
  bool held() const { return held_; }

  /// Returns the key value that would leave the number at rest. Poses are keyed as offsets and factors.
  float take();
  void write(float keyed);
  void release();

 private:
  enum class Storage { Pose, Float, Int, Bool };

  void findColor(Object& target);
  void findField(Object& target, const Channel& channel);
  float read() const;
  void store(float value);
  bool isOffset() const { return property_ <= Channel::Property::Angle; }
  bool isFactor() const {
    return property_ == Channel::Property::ScaleX || property_ == Channel::Property::ScaleY;
  }

  Ref<Object> target_;
  Ref<Component> owner_;  ///< Of `address_`.
  void* address_ = nullptr;
  Channel::Property property_;
  Storage storage_ = Storage::Pose;
  float rest_ = 0;
  bool held_ = false;
};

}  // namespace shabgard
