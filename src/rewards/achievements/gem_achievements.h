#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Sound;
class Text;

/// The gem panel: achievements paid once in achievement gems, and twelve prizes that they buy. It judges
/// and pays everything when it is first shown in its scene.
class gem_challenge : public Component {
 public:
  // Ticks by flag number: hero level, the first weapon set, enemy families, the second weapon set.
  List<Ref<Object>> tickgeneral, tickkill, tickwep_one, tickwep_two;
  int gem = 0;  ///< The achievement gems, as the panel last wrote them.
  // By prize: its buy button, shown until it is bought, and what shows after.
  List<Ref<Object>> boughtprize, doneprize;
  Ref<Sound> succes, error;

  void start() override;

  void AllstartGeneral() { judge("general", tickgeneral); }
  void AllstartKill() { judge("kill", tickwep_one); }
  void AllstartWep1() { judge("wep1", tickkill); }
  void AllstartWep2() { judge("wep2", tickwep_two); }
  /// Pays the grants of prizes bought, once, and shows which are bought.
  void onBuyStart();
  /// Buys a prize, named by its number, for 100 achievement gems; one owned or unknown is refused.
  void buy(std::string b);

  EXPOSE(tickgeneral, tickkill, tickwep_one, tickwep_two, gem, boughtprize, doneprize, succes, error,
         AllstartGeneral, AllstartKill, AllstartWep1, AllstartWep2, onBuyStart, buy)

 private:
  void judge(std::string_view list, const List<Ref<Object>>& ticks);
};

/// Shows the achievement gems wherever a scene places it.
class gem_counter : public Component {
 public:
  Ref<Text> text;
  int gem = 0;  ///< The purse as last known.

  void start() override;
  void update() override;
  /// Adds to the purse.
  void ADDGem(int a);

  EXPOSE(text, gem, ADDGem)
};

}  // namespace shabgard
