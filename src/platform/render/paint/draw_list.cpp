/*
 * Appends convex polygons as triangle fans, joining the last batch while the page stays the same,
 * which keeps the drawing order.
 */
#include "platform/render/paint/draw_list.h"

namespace shabgard {

void DrawList::addConvex(int page, const Vertex* corners, int count) {
  if (count < 3) return;
  if (batches.empty() || batches.back().page != page) {
    batches.push_back({page, static_cast<int>(vertices.size()), 0, static_cast<int>(indices.size()), 0});
  }
  Batch& batch = batches.back();
  const int first = batch.vertexCount;
  vertices.insert(vertices.end(), corners, corners + count);
  // Four corners give 0 1 2 and 0 2 3, counted from the batch's first vertex.
  for (int i = 2; i < count; ++i) {
    indices.push_back(first);
    indices.push_back(first + i - 1);
    indices.push_back(first + i);
  }
  batch.vertexCount += count;
  batch.indexCount += 3 * (count - 2);
}

void DrawList::clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
}

}  // namespace shabgard
