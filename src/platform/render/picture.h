#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bounds.h"

namespace shabgard {

class Node;
struct SvgPicture;

/// The SVG px that make one world unit.
inline constexpr float kArtUnit = 32;

/// A drawing in `content/art/`: a file (`props/door`) or a symbol of a sheet (`ui/icons/back`). The handle is
/// as cheap as a pointer, and an empty one draws nothing.
class Picture {
 public:
  Picture() = default;
  /// An unknown name is a `ContentError`; an empty one gives the empty picture.
  static Picture named(std::string_view name);
  static Picture fromContent(const Node& name);
  /// As `named`, but empty when there is no such picture. Safe on any thread, as are the handles.
  static Picture find(std::string_view name);
  /// Reads the picture, if there is one, ahead of the load that names it; a fault in its art is left for that
  /// load to report.
  static void readAhead(std::string_view name);
  static std::vector<std::string> allNames();

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  std::string_view name() const;
  /// In SVG px about the pivot, y up.
  Bounds bounds() const;
  Vec2 size() const { return bounds().size(); }
  bool sliced() const;
  /// Only for a picture that is not empty.
  const SvgPicture& art() const;

 private:
  struct Data;
  const Data* data_ = nullptr;
};

}  // namespace shabgard
