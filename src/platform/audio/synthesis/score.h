#pragma once

#include <array>
#include <vector>

#include "platform/audio/synthesis/recipe.h"
#include "platform/content/node.h"

namespace shabgard::synthesis {

/// Reads the written notes of a recipe's `tracks`, by its `step`, `root` and `scale`. A track that is shorter
/// than the longest repeats.
class Score {
 public:
  explicit Score(const Node& recipe);

  float seconds() const { return step_ * static_cast<float>(steps_); }
  std::vector<Note> notesOf(const Node& track) const;

 private:
  Note noteOf(std::string_view word, const Node& track) const;

  float step_;
  float root_;
  std::array<int, 7> cents_;
  size_t steps_ = 0;
};

}  // namespace shabgard::synthesis
