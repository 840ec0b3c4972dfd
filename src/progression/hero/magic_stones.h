#pragma once

#include "platform/core/strings.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "progression/operation_names.h"

namespace shabgard {

class Sound;
class Text;

inline constexpr int kStones = 23;
/// A stone's code in a slot: stones up to 10 keep their number, later ones are one higher; 11 is empty.
constexpr int slotCodeOf(int stone) { return stone <= 10 ? stone : stone + 1; }
inline constexpr int kEmptySlot = 11;

/// The magic stone screen: which of the 23 stones are open and worn, the four slots that hold them, and
/// the stones that are bought with coins.
class magicstone : public Component {
 public:
  int coin = 0;                 ///< Coins, as of the last frame.
  List<Ref<Object>> mgslock;    ///< Each stone's lock, hidden once it is open.
  List<Ref<Object>> mgsopen;    ///< Each stone's panel, shown once it is open.
  List<Ref<Object>> mgs_clear;  ///< Each stone's clear button, shown while it is worn.
  List<Ref<Text>> mgstxt;       ///< The label of each stone's select button.
  Ref<Object> Holderpic1, Holderpic2, Holderpic3, Holderpic4;
  List<Picture> Holderpic;         ///< The picture of each slot code.
  int a = 0, b = 0, c = 0, d = 0;  ///< What slots 1 to 4 hold, as last read.
  int b1 = 0;                      ///< The price of the next purchase.
  Ref<Sound> errorsnd;

  /// Drawn each time the screen opens, so that stones opened meanwhile show.
  void enable() override { UpdateOnBuy(); }
  void update() override;

  void UpdateOnBuy();
  /// Puts stone N (by its slot code) into the first empty slot.
  void wear(int stone);
  /// Takes stone N out of its slot.
  void takeOff(int stone);
  void ClearDiamond(int dia) { takeOff(dia); }
  void ClearAll();
  void howmuch(int seke) { b1 = seke; }
  /// Buys the stone of purchase flag 0 to 6.
  void MSBUY(int a2);

  template <int Stone>
  void wearStone() {
    wear(Stone);
  }
  template <int Stone>
  void clearStone() {
    takeOff(Stone);
  }

  template <class Self, class Visitor>
  static void expose(Visitor& visitor) {
    EXPOSE_EACH_(coin, mgslock, mgsopen, mgs_clear, mgstxt, Holderpic1, Holderpic2, Holderpic3, Holderpic4,
                 Holderpic, a, b, c, d, b1, errorsnd, UpdateOnBuy, ClearDiamond, ClearAll, howmuch, MSBUY)
    // One equip operation a stone, named by its slot code, and a clear operation for stones 0 to 17.
    static const auto wearNames =
        numberedNames<kStones>([](int s) { return concat("mgs", slotCodeOf(s), "Set"); });
    static const auto clearNames = numberedNames<18>([](int s) { return concat("Clear", s); });
    forEachNumber<kStones>(
        [&](auto s) { visitor.template member<&Self::template wearStone<s>>(wearNames[s].c_str()); });
    forEachNumber<18>(
        [&](auto s) { visitor.template member<&Self::template clearStone<s>>(clearNames[s].c_str()); });
  }

 private:
  Ref<Object>& holder(int slot);
  int& slotCode(int slot);
  void refreshSlots();
};

}  // namespace shabgard
