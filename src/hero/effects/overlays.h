#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sound;

/// Counts the time played in levels, and shows the overlays of a wound and of a block, which hide themselves.
class timecounter : public Component {
 public:
  float playedTime = 0;  ///< Seconds, over all levels.
  Ref<Object> blood, block;
  Ref<Sound> shieldsnd;

  void bldui() { blood->show(); }
  void blockui();

  void start() override;
  void update() override;

  EXPOSE(playedTime, blood, block, shieldsnd, bldui, blockui)
};

/// Shows the overlays of the mud and hack hazards, which hide themselves.
class mudshower : public Component {
 public:
  Ref<Object> mud;
  List<Ref<Object>> hackobject;

  void activatemud() { mud->show(); }
  void activatehack();

  EXPOSE(mud, hackobject, activatemud, activatehack)
};

}  // namespace shabgard
