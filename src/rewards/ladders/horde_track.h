#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Image;
class Text;

/// The horde mode's milestone track, by environments cleared over all runs. Each time the panel is shown
/// it lights the milestones reached, pays those that pay a purse once and sets the flags of the items.
class horde_rew : public Component {
 public:
  int a = 0;  ///< The environments cleared, as last read.
  Ref<Text> hordelevel;
  List<Ref<Image>> donegreen;  ///< A marker a milestone.

  void enable() override;
  /// Pays every purse milestone reached that is still unpaid.
  void REWGIVER();

  EXPOSE(a, hordelevel, donegreen, REWGIVER)
};

}  // namespace shabgard
