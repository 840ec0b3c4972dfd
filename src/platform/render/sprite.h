#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/paint/picture_cache.h"

namespace shabgard {

/// A picture in the world, with its pivot on the object.
class Sprite : public Drawable {
 public:
  Picture picture;
  Color color;
  Material material;  ///< Change this sprite's alone through `material.own()`.
  bool flipX = false;
  bool flipY = false;
  /// In world units; 0 keeps the picture's own on that axis. The pivot stays at the same fraction of it.
  Vec2 size;
  bool tiled = false;  ///< Repeats the picture over `size` instead of stretching it.
  bool lit = true;     ///< Takes the scene's ambient light; what shines by itself does not.

  void paint(const Painter& painter) override;

  EXPOSE_DERIVED(Drawable, picture, color, material, flipX, flipY, size, tiled, lit)

 private:
  AtlasPlaces places_;
};

// Each gives a sprite one entry of a list. An index outside the list leaves it as it is.

inline void dress(const Ref<Sprite>& holder, const List<Picture>& pictures, int index) {
  if (pictures.has(index)) holder->picture = pictures[index];
}

inline void dress(const Ref<Sprite>& holder, const List<Material>& materials, int index) {
  if (materials.has(index)) holder->material = materials[index];
}

}  // namespace shabgard
