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
  const size_t start = indices.size();
  indices.resize(start + 3 * static_cast<size_t>(count - 2));
  int* index = &indices[start];
  for (int i = 2; i < count; ++i, index += 3) {
    index[0] = first;
    index[1] = first + i - 1;
    index[2] = first + i;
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
