#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace shabgard {

/// The side that stays when a fill shrinks; a clock's sector starts at the top.
enum class FillFrom { Right, Left, Bottom, Top, Clock };
constexpr std::array<std::string_view, 5> enumNames(FillFrom) {
  return {"right", "left", "bottom", "top", "clock"};
}

/// How a picture that is no nine-slice meets a box of another shape.
enum class Fit { Inside, Stretch, Cover };
constexpr std::array<std::string_view, 3> enumNames(Fit) { return {"inside", "stretch", "cover"}; }

/// A picture in its object's box; with none, the box in plain colour.
class Image : public Component {
 public:
  Picture picture;
  Color color;
  Material material;
  Fit fit = Fit::Inside;
  float fill = 1;  ///< The share that is drawn. Write it through `setFill`.
  FillFrom fillFrom = FillFrom::Right;
  bool touchable = true;  ///< While false, touches pass through the control on this object.

  void setFill(float share) { fill = clamp01(share); }

  EXPOSE(picture, color, material, fit, fill, fillFrom, touchable, setFill)
};

}  // namespace shabgard
