#pragma once

#include "platform/core/vec2.h"

namespace shabgard {

class Image;
class Painter;
class Scroll;
class Text;

// Each draws in a box of that size around the painter's origin.
void paintImage(const Image& image, Vec2 size, const Painter& painter);
void paintText(const Text& text, Vec2 size, const Painter& painter);
void paintScrollBar(const Scroll& scroll, Vec2 size, const Painter& painter);

}  // namespace shabgard
