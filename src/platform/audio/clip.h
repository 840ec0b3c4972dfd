#pragma once

#include <string_view>

namespace shabgard {

class Node;
namespace synthesis {
struct Recipe;
}

/// A sound of the library in `content/sounds/`, named by its file and recipe: "guns/rifle". It is cheap to
/// copy, and an empty one plays nothing.
class Clip {
 public:
  Clip() = default;
  static Clip named(std::string_view name);
  static Clip fromContent(const Node& name);

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const Clip&) const = default;
  std::string_view name() const;
  const synthesis::Recipe& recipe() const { return *recipe_; }

  /// Plays it once from nowhere in particular, with no `Sound` to stop it.
  void play(float volume = 1) const;

 private:
  const synthesis::Recipe* recipe_ = nullptr;
};

}  // namespace shabgard
