#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The gallery of the story's people. Those outside the crew stay nameless until their level is reached.
class biomanager : public Component {
 public:
  List<Ref<Object>> ch;   ///< The entries that a level opens,
  List<Ref<Text>> chtxt;  ///< and their labels.
  Ref<Text> sarbio;       ///< The title of the bio on show,
  Ref<Text> matnbio;      ///< and its body.

  void start() override;
  /// Shows a row of the table `story/bios`.
  void BIOSHOWER(int number);

  EXPOSE(ch, chtxt, sarbio, matnbio, BIOSHOWER)
};

}  // namespace shabgard
