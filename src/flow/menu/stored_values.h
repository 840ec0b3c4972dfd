#pragma once

#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

class Image;
class Text;

/// Keeps a text at the value of an integer preference: a purse, a material, the hero's level.
class StoredNumber : public Component {
 public:
  IntKey key;
  Ref<Text> text;

  void lateUpdate() override;

  EXPOSE(key, text)
};

/// Keeps a bar filled to the value of a float preference.
class StoredFill : public Component {
 public:
  FloatKey key;
  Ref<Image> bar;

  void lateUpdate() override;

  EXPOSE(key, bar)
};

}  // namespace shabgard
