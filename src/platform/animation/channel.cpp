/*
 * Ties a channel to a real number, either part of an object's pose or a member of one of its
 * components. The constructor finds it; after that `take`, `write` and `release` borrow the number
 * and give it back. `take` has to come before `write`, because offsets and factors are laid on the
 * resting value it notes. `read` and `store` are the sole access to the number, and do nothing
 * useful once the object or the component is gone.
 */
#include "platform/animation/channel.h"

#include <cmath>

#include "platform/scene/registration.h"

namespace shabgard {

using enum Channel::Property;

BoundChannel::BoundChannel(const Channel& channel, Object& root) : property_(channel.property) {
  Object* target = channel.target == "." ? &root : root.descendant(channel.target);
  if (!target) return;
  // These comparisons lean on the order of `Property`: poses up to `Active`, then colours, then
  // `Field`, which is therefore tested first.
  if (property_ == Channel::Property::Field) {
    findField(*target, channel);
  } else if (property_ >= Red) {
    findColor(*target);
  }
  // Without an address, a colour or field channel leaves `target_` empty, and `found` is false.
  if (property_ <= Active || address_) target_ = target;
}

// A colour is the `color` of the object's first component that has one; for opacity, an `alpha` goes first.
void BoundChannel::findColor(Object& target) {
  storage_ = Storage::Float;
  for (const auto& component : target.components()) {
    const ComponentType& type = component->componentType();
    if (const auto* alpha = type.field("alpha"); alpha && property_ == Alpha) {
      if (alpha->type->kind != FieldType::Kind::Float) continue;
      owner_ = *component;
      address_ = alpha->address(*component);
      return;
    }
    const auto* field = type.field("color");
    // The first colour is kept, but the loop goes on, as a later component may have an `alpha`,
    // which wins for opacity.
    if (address_ || !field || field->type != &registration::kFieldType<Color>) continue;
    auto& color = *static_cast<Color*>(field->address(*component));
    owner_ = *component;
    address_ = property_ == Red     ? &color.r
               : property_ == Green ? &color.g
               : property_ == Blue  ? &color.b
                                    : &color.a;
  }
}

void BoundChannel::findField(Object& target, const Channel& channel) {
  // Neither lookup is checked here: `ClipReader::readProperty` has already looked up both names.
  const ComponentType& type = *componentTypes().named(channel.component);
  Component* component = target.get(type);
  if (!component) return;
  const auto& field = *type.field(channel.field);
  owner_ = component;
  address_ = field.address(*component);
  const FieldType::Kind kind = field.type->kind;
  storage_ = kind == FieldType::Kind::Int    ? Storage::Int
             : kind == FieldType::Kind::Bool ? Storage::Bool
                                             : Storage::Float;
}

float BoundChannel::take() {
  // Later calls keep the first note, since by then the number holds an animated value.
  if (!held_) rest_ = read();
  held_ = true;
  return isOffset() ? 0 : isFactor() ? 1 : rest_;
}

void BoundChannel::write(float keyed) {
  // With x at rest at 3, a key of 0.5 gives 3.5; a scale at rest at 2 with a key of 1.5 gives 3; a
  // colour takes the key as it is.
  store(isOffset() ? rest_ + keyed : isFactor() ? rest_ * keyed : keyed);
}

void BoundChannel::release() {
  if (held_) store(rest_);
  held_ = false;
}

float BoundChannel::read() const {
  const Object* target = target_.get();
  // `address_` points into the component, so it may be followed only while `owner_` is there.
  if (!target || (storage_ != Storage::Pose && !owner_)) return 0;
  switch (storage_) {
    case Storage::Float: return *static_cast<float*>(address_);
    case Storage::Int: return static_cast<float>(*static_cast<int*>(address_));
    case Storage::Bool: return *static_cast<bool*>(address_);
    case Storage::Pose: break;
  }
  switch (property_) {
    case X: return target->localPosition().x;
    case Y: return target->localPosition().y;
    case Angle: return target->localAngle();
    case ScaleX: return target->scale().x;
    case ScaleY: return target->scale().y;
    default: return target->activeSelf();
  }
}

void BoundChannel::store(float value) {
  Object* target = target_.get();
  if (!target || (storage_ != Storage::Pose && !owner_)) return;
  const bool on = value >= 0.5f;
  switch (storage_) {
    case Storage::Float: *static_cast<float*>(address_) = value; return;
    case Storage::Int: *static_cast<int*>(address_) = static_cast<int>(std::lround(value)); return;
    case Storage::Bool: *static_cast<bool*>(address_) = on; return;
    case Storage::Pose: break;
  }
  switch (property_) {
    case X: return target->setLocalPosition({value, target->localPosition().y});
    case Y: return target->setLocalPosition({target->localPosition().x, value});
    case Angle: return target->setLocalAngle(value);
    case ScaleX: return target->setScale({value, target->scale().y});
    case ScaleY: return target->setScale({target->scale().x, value});
    default:
      // Clips write every frame, so the object is told only when the switch really changes.
      if (on != target->activeSelf()) target->setActive(on);
  }
}

}  // namespace shabgard
