#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace shabgard {

/// A one-line text field. A tap gives it the keyboard; it shows itself through the `Text` on its object.
class Input : public PointerTarget {
 public:
  std::string text;
  bool masked = false;
  int limit = 64;           ///< In letters.
  Ref<Object> placeholder;  ///< Shown while it is empty and has no focus.
  Event changed;            ///< Passes the text.
  Event submitted;          ///< At the enter key; passes the text.

  void focus();
  bool focused() const;
  void type(std::string_view letters);
  void erase();
  void submit();

  void fingerUp(const Finger& finger) override;
  void lateUpdate() override;

  EXPOSE(text, masked, limit, placeholder, changed, submitted, focus)

 private:
  void change(std::u32string_view letters);
};

}  // namespace shabgard
