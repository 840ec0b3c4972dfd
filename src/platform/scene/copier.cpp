/*
 * Duplicates a tree of objects in three passes over the original. The first builds the twins and
 * leaves in each original object and component a copy_ pointer to its counterpart; the second
 * copies field values through those pointers, so it needs the whole structure to stand; the last
 * clears them.
 */
#include "platform/scene/copier.h"

#include "platform/scene/component.h"

namespace shabgard {

std::unique_ptr<Object> Copier::copy(Object& original) {
  std::unique_ptr<Object> copy = copyStructure(original);
  copyFields(original);
  // The links are kept in the original, so left in place they would go on pointing into a copy
  // that the caller may destroy.
  forgetCopies(original);
  return copy;
}

std::unique_ptr<Object> Copier::copyStructure(Object& original) {
  auto copy = std::make_unique<Object>(original.name_);
  original.copy_ = copy.get();
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copy->z_ = original.z_;
  copy->setLocalPose(original.position_, original.angle_, original.scale_);
  for (const auto& component : original.components_) {
    Component& twin = copy->add(component->componentType());
    twin.setEnabled(component->enabled());
    component->copy_ = &twin;
  }
  for (const auto& child : original.children_) copy->adopt(copyStructure(*child));
  return copy;
}

void Copier::copyFields(Object& original) {
  for (const auto& component : original.components_) {
    // copyStructure has set this link for each component, so it is followed without a check.
    auto& twin = static_cast<Component&>(*component->copy_);
    for (const Field& field : component->componentType().fields) {
      field.type->copy(field.address(*component), field.address(twin));
    }
  }
  for (const auto& child : original.children_) copyFields(*child);
}

void Copier::forgetCopies(Object& original) {
  original.copy_ = nullptr;
  for (const auto& component : original.components_) component->copy_ = nullptr;
  for (const auto& child : original.children_) forgetCopies(*child);
}

}  // namespace shabgard
