#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// Prestige: a hero at the top level takes a rank and starts again from level 1, keeping what the ranks give.
class prestige : public Component {
 public:
  Ref<Text> prestige_txt;    ///< The rank.
  Ref<Object> fail;          ///< Shown when the hero may not take a rank.
  Ref<Object> reward;        ///< Shown when he has taken one.
  List<Ref<Object>> rewobj;  ///< What rank r gives, shown once it is reached; 26 entries.

  void enable() override;
  void prestige_levelup();

  EXPOSE(prestige_txt, fail, reward, rewobj, prestige_levelup)
};

}  // namespace shabgard
