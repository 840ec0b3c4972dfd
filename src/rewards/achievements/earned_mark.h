#pragma once

#include "platform/scene/component.h"
#include "platform/store/key.h"

namespace shabgard {

/// Shows whether a reward is earned, each time its object is shown: `earned` once it is, `locked` until.
/// It is earned while `flag` holds `is`, or while `count` is above `above`.
class EarnedMark : public Component {
 public:
  StringKey flag;
  std::string is = "t";
  IntKey count;
  int above = 0;
  Ref<Object> earned, locked;

  void enable() override { refresh(); }
  void refresh();

  EXPOSE(flag, is, count, above, earned, locked, refresh)
};

}  // namespace shabgard
