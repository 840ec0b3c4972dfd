#pragma once

// The recipes of `content/sounds/`. All of this is safe on any thread.

#include <string>
#include <vector>

#include "platform/audio/synthesis/recipe.h"
#include "platform/content/node.h"

namespace shabgard::synthesis {

/// Read at first use and kept. An unknown name is reported at `name`.
const Recipe& recipeNamed(const Node& name);
std::vector<std::string> recipeNames();

Recipe readRecipe(const Node& fields);

}  // namespace shabgard::synthesis
