#pragma once

#include <vector>

#include "platform/render/art/bitmap.h"

namespace shabgard {

/// A corner of a triangle: its place in screen pixels (y down), its place on an atlas page (0..1), its tint.
struct Vertex {
  float x, y;
  float u, v;
  Pixel color;
};

/// One frame as textured triangles, in drawing order. Neighbours on the same atlas page form a batch, and a
/// batch is one draw call.
struct DrawList {
  struct Batch {
    int page;
    int firstVertex, vertexCount;
    int firstIndex, indexCount;  ///< The indices count from `firstVertex`.
  };

  Pixel background{0, 0, 0, 255};
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;

  void addConvex(int page, const Vertex* corners, int count);
  void clear();
};

}  // namespace shabgard
