#pragma once

#include "platform/core/list.h"
#include "platform/render/sprite.h"

namespace shabgard {

// Each gives a holder one entry of a list. An index outside the list leaves it as it is.

inline void dress(const Ref<Sprite>& holder, const List<Picture>& pictures, int index) {
  if (pictures.has(index)) holder->picture = pictures[index];
}

inline void dress(const Ref<Sprite>& holder, const List<Material>& materials, int index) {
  if (materials.has(index)) holder->material = materials[index];
}

}  // namespace shabgard
