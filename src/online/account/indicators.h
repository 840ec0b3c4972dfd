#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// Shows the account's name, and swaps the way in for the account's own page once somebody is signed in. It
/// does not swap them back.
class checkforlogin : public Component {
 public:
  Ref<Object> wayIn;    ///< Hidden once signed in. Content calls it `start`.
  Ref<Object> onhesab;  ///< Shown once signed in.
  Ref<Text> playername;

  void update() override;

  // The field `start` cannot bear that name beside the call of the same name.
  template <class Self, class Visitor>
  static void expose(Visitor& visitor) {
    visitor.template member<&Self::wayIn>("start");
    visitor.template member<&Self::onhesab>("onhesab");
    visitor.template member<&Self::playername>("playername");
  }
};

/// Shows `b` once the store holds the key `user` at all, signed in or not, and `a` until then.
class showifnotsign : public Component {
 public:
  Ref<Object> a, b;

  void update() override;

  EXPOSE(a, b)
};

}  // namespace shabgard
