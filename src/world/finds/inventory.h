#pragma once

#include "platform/scene/component.h"

namespace shabgard {

/// The inventory screen: the fourteen objects that can be found in the story, and a description of each.
class INVENTORY : public Component {
 public:
  /// The descriptions; the first is for when no object is chosen.
  Ref<Object> text0, text1, text2, text3, text4, text5, text6, text7, text8, text9, text10, text11, text12,
      text13, text14;
  /// The objects, hidden until they have been found.
  Ref<Object> hidden1, hidden2, hidden3, hidden4, hidden5, hidden6, hidden7, hidden8, hidden9, hidden10,
      hidden11, hidden12, hidden13, hidden14;

  void start() override;
  /// Shows the description with that number alone.
  void describe(int number);
  void Text0() { describe(0); }
  void Text1() { describe(1); }
  void Text2() { describe(2); }
  void Text3() { describe(3); }
  void Text4() { describe(4); }
  void Text5() { describe(5); }
  void Text6() { describe(6); }
  void Text7() { describe(7); }
  void Text8() { describe(8); }
  void Text9() { describe(9); }
  void Text10() { describe(10); }
  void Text11() { describe(11); }
  void Text12() { describe(12); }
  void Text13() { describe(13); }
  void Text14() { describe(14); }
  EXPOSE(text0, text1, text2, text3, text4, text5, text6, text7, text8, text9, text10, text11, text12, text13,
         text14, hidden1, hidden2, hidden3, hidden4, hidden5, hidden6, hidden7, hidden8, hidden9, hidden10,
         hidden11, hidden12, hidden13, hidden14, Text0, Text1, Text2, Text3, Text4, Text5, Text6, Text7,
         Text8, Text9, Text10, Text11, Text12, Text13, Text14)
};

}  // namespace shabgard
