#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/figure/part.h"
#include "platform/scene/component.h"

namespace shabgard {

class Sprite;

enum class Slot { Armor, Boots, Gloves, Helmet, Pants, SkinDetail };
constexpr auto enumNames(Slot) {
  return std::array{"armor", "boots", "gloves", "helmet", "pants", "skinDetail"};
}

/// Dresses a rig. Each slot holds one part, whose pieces are drawn as sprites of their own on the bones that
/// they cover. Tints belong to the slot, and stay when another part is equipped.
class Figure : public Component {
 public:
  static constexpr int kTintChannels = 3;

  /// Where one symbol of a slot's part goes.
  struct Piece {
    Slot slot = Slot::Armor;
    std::string symbol;
    List<Ref<Sprite>> on;  ///< The bones' own sprites, whose colour and order the piece takes.
    int above = 0;         ///< Added to that order.
    EXPOSE(slot, symbol, on, above)
  };
  List<Piece> pieces;

  /// Replaces the slot's part and drops its mask. An empty part empties the slot.
  void equip(Slot slot, const Part& part);
  /// Each piece of `mask` is laid over the worn piece of its name, and decides anew which areas take which
  /// tint.
  void setMask(Slot slot, const Part& mask);
  /// Channels count from 0.
  void tint(Slot slot, int channel, Color color);

  /// The first sprite that draws that symbol of the slot, or none.
  Sprite* worn(Slot slot, std::string_view symbol);

  EXPOSE(pieces, equip, setMask, tint)

 private:
  struct Overlay {
    int piece;
    Ref<Sprite> sprite;
  };

  /// Made when first needed, all at once, so that they are drawn in the order of `pieces`.
  const std::vector<Overlay>& overlays();
  template <class Change>
  void changeSlot(Slot slot, Change change);

  std::vector<Overlay> overlays_;
};

}  // namespace shabgard
