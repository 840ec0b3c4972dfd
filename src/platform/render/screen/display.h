#pragma once

namespace shabgard {

class Atlas;
struct DrawList;

/// Turns draw lists into pixels. It keeps the atlas's pages in whatever form it draws from.
class Display {
 public:
  virtual ~Display() = default;
  virtual void draw(const DrawList& list, Atlas& atlas, int width, int height) = 0;
};

}  // namespace shabgard
