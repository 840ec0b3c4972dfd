/*
 * Turns a sprite's size, flips and light into a transform, an area and a tint, with which the
 * painter stretches or tiles the picture.
 */
#include "platform/render/sprite.h"

#include "platform/render/painter.h"

namespace shabgard {

void Sprite::paint(const Painter& painter) {
  if (!picture) return;
  const Vec2 toUnits = Vec2{flipX ? -1.f : 1.f, flipY ? -1.f : 1.f} / kArtUnit;
  Painter local = painter.within(object().toWorld() * Affine::of({}, 0, toUnits));
  local.places = &places_;

  const Bounds own = picture.bounds();
  // A picture 64 px wide with a size.x of 4 is stretched by 4 * 32 / 64 = 2.
  const Vec2 stretch{size.x > 0 ? size.x * kArtUnit / own.size().x : 1,
                     size.y > 0 ? size.y * kArtUnit / own.size().y : 1};
  const Bounds area{own.min * stretch, own.max * stretch};
  const Color shade = lit && !material->additive ? color * painter.ambient : color;
  if (!tiled) return local.draw(picture, area, shade, material);
  local.tile(picture, own, area, shade, material);
}

}  // namespace shabgard
