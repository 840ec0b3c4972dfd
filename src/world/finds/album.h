#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The album screen: it shows the hidden items found so far, and records a complete set.
class collectable : public Component {
 public:
  List<Ref<Image>> collecpic;
  List<Ref<Text>> collecttxt;
  List<Ref<Image>> collectpicX;  ///< The extra items of the extreme difficulty.
  List<Ref<Object>> done;        ///< Marks of a complete set.
  List<Ref<Object>> doneX;
  int a = 0;  ///< Items found.
  int b = 0;  ///< Extra items found.

  void start() override;
  /// Shows the marks of the complete sets.
  void Onstart();
  EXPOSE(collecpic, collecttxt, collectpicX, done, doneX, a, b, Onstart)
};

}  // namespace shabgard
