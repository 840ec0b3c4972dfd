/*
 * Reads a mask from content by joining one bit per listed layer, so a repeated layer changes
 * nothing.
 */
#include "platform/physics/layer_mask.h"

#include "platform/scene/layers.h"

namespace shabgard {

LayerMask LayerMask::fromContent(const Node& layers) {
  LayerMask mask;
  for (const Node& layer : layers.flattened()) mask = mask | of(readLayer(layer));
  return mask;
}

}  // namespace shabgard
