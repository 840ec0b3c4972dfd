/*
 * Dresses a rig through overlay sprites, which are children of its bones' objects. The first
 * change finds or makes them all, and later ones reuse the list. Each overlay refers to its piece
 * by index, so `pieces` must keep its order once the list exists.
 */
#include "platform/figure/figure.h"

#include "platform/core/strings.h"
#include "platform/render/sprite.h"

namespace shabgard {
namespace {

/// A copy of a dressed figure has its overlays already.
Sprite* overlayOn(const Sprite& bone, const Figure::Piece& piece) {
  // The name is how an existing overlay is found again: slot armor and symbol "chest" give "armor
  // chest".
  const std::string name = concat(enumNames(piece.slot)[static_cast<int>(piece.slot)], " ", piece.symbol);
  if (const Object* existing = bone.object().child(name)) return existing->get<Sprite>();

  auto overlay = std::make_unique<Object>(name);
  Sprite& sprite = overlay->add<Sprite>();
  sprite.color = bone.color;
  sprite.order = bone.order + piece.above;
  bone.object().adopt(std::move(overlay));
  return &sprite;
}

}  // namespace

const std::vector<Figure::Overlay>& Figure::overlays() {
  // A list that came out empty is built again at the next call.
  if (!overlays_.empty()) return overlays_;
  for (int i = 0; i < pieces.count(); ++i) {
    for (const Ref<Sprite>& bone : pieces[i].on) {
      if (bone) overlays_.push_back({i, overlayOn(*bone, pieces[i])});
    }
  }
  return overlays_;
}

template <class Change>
void Figure::changeSlot(Slot slot, Change change) {
  for (const auto& [piece, sprite] : overlays()) {
    if (sprite && pieces[piece].slot == slot) change(*sprite, pieces[piece].symbol);
  }
}

void Figure::equip(Slot slot, const Part& part) {
  changeSlot(slot, [&](Sprite& sprite, std::string_view symbol) { sprite.picture = part.piece(symbol); });
  // An empty part gives an empty picture for every symbol, which clears the old mask.
  setMask(slot, {});
}

void Figure::setMask(Slot slot, const Part& mask) {
  changeSlot(slot, [&](Sprite& sprite, std::string_view symbol) {
    sprite.material.own().mask = mask.piece(symbol);
  });
}

void Figure::tint(Slot slot, int channel, Color color) {
  // A channel outside 0 to 2 changes nothing.
  if (channel < 0 || channel >= kTintChannels) return;
  changeSlot(slot, [&](Sprite& sprite, std::string_view) { sprite.material.own().channel(channel) = color; });
}

// Can also be null for a matching piece, if its sprite is gone.
Sprite* Figure::worn(Slot slot, std::string_view symbol) {
  for (const auto& [piece, sprite] : overlays()) {
    if (pieces[piece].slot == slot && pieces[piece].symbol == symbol) return sprite.get();
  }
  return nullptr;
}

}  // namespace shabgard
