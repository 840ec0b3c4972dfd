#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Text;

/// The statistics screen: the player's counters, and the time played in words.
class statistics : public Component {
 public:
  // The texts, each named for its counter; `power` counts skill levels bought.
  Ref<Text> item, bundle, chest, power, block, jumpdouble, bullet, bulletpis, ammo, heal, headshot;
  Ref<Text> deflect, enemykill, rungame, death, jump, dash;
  Ref<Text> mindchoice, angerchoice, heartchoice;
  Ref<Text> timeplay;

  // The values shown. Those set by the scene stand in for keys never written.
  List<int> counter;  ///< Of `item` to `headshot`.
  int deflects = 0, kills = 0, runs = 0, deaths = 0, jumps = 0, dashes = 0;
  float a = 0;  ///< Seconds played.
  // These start from 0 whatever the scene sets.
  int mindChoices = 0, angerChoices = 0, heartChoices = 0;

  void start() override;
  void update() override;

  EXPOSE(item, bundle, chest, power, block, jumpdouble, bullet, bulletpis, ammo, heal, headshot, deflect,
         enemykill, rungame, death, jump, dash, mindchoice, angerchoice, heartchoice, timeplay, counter,
         deflects, kills, runs, deaths, jumps, dashes, a, mindChoices, angerChoices, heartChoices)
};

}  // namespace shabgard
