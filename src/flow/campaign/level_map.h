#pragma once

#include "platform/scene/component.h"

namespace shabgard {

class Scroll;

/// The campaign's map, whose places are the rows of `tables/flow/level-map.yaml`. It takes the lock off
/// each place that has been reached or bought, and colours the mark of each that was finished the hard way.
class levelmanager : public Component {
 public:
  List<Ref<Object>> lvlbuy;    ///< Two buy buttons for each pack.
  List<Ref<Object>> level;     ///< The locks, from the second place on.
  List<Ref<Object>> veryhard;  ///< The marks.
  Ref<Scroll> view;            ///< Opens at the furthest place reached.

  void enable() override;
  void start() override;

  EXPOSE(lvlbuy, level, veryhard, view)
};

/// Sells the five level packs for gems.
class NewLevelBuy : public Component {
 public:
  List<Ref<Object>> lvlbuy;     ///< Each pack's buy button.
  List<Ref<Object>> lvlbought;  ///< What takes its place once the pack is owned.
  List<Ref<Object>> buyoption;  ///< The success panel, then the one for too few gems.
  int gem = 0;                  ///< The gems, as of the last frame.

  void update() override;

  /// Buys pack 1 to 5 at the full price.
  void lvl_Buy(int pack);
  /// The same at the lower price.
  void lvl_Buy_arzon(int pack);

  EXPOSE(lvlbuy, lvlbought, buyoption, gem, lvl_Buy, lvl_Buy_arzon)

 private:
  void buy(int pack, int price);
};

}  // namespace shabgard
